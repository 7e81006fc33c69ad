# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Debian's emscripten as the toolkit's CMake expects to find it: sourced by the scripts that build
# for the web. The toolkit reads an EMSDK folder ($EMSDK/.emscripten naming the compiler's
# folder under it); a folder of links to Debian's tools serves. emscripten's JavaScript tools find
# Debian's acorn through NODE_PATH (the node on the PATH need not be Debian's).
emscripten_env() {  # folder for the links
  local sdk=$1 tool
  mkdir -p "$sdk/emscripten"
  for tool in emcc em++ emar emranlib; do ln -sfn "/usr/bin/$tool" "$sdk/emscripten/$tool"; done
  ln -sfn /usr/share/emscripten/cmake "$sdk/emscripten/cmake"
  echo "EMSCRIPTEN_ROOT = 'emscripten'" >"$sdk/.emscripten"
  export EMSDK=$sdk NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
}
