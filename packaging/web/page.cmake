# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Makes the page's folder OUT for a static web server, from the program's script and module
# (MODULE.js, MODULE.wasm), its @2x pictures (PICTURES, a resource file; none for a program
# without) and the toolkit's loader (LOADER):
# - the script and the module as PROGRAM-HASH.js and PROGRAM-HASH.wasm, HASH naming the content of
#   both (the loader asks for NAME.js and NAME.wasm), the pictures as double-pictures-HASH.rcc
#   and the loader as qtloader-HASH.js, so that a server may let browsers keep them for ever: a
#   new build has new names;
# - index.html, from IN, naming them, with their byte counts for its progress bar;
# - beside every file of OUT (also those the build put there before) its .gz and .br, for servers
#   that send a precompressed file as it is, where they are smaller. A file is compressed again
#   only once it has changed.
# Files of an earlier build's names are removed.
cmake_minimum_required(VERSION 3.25)
function(hashed_name file base extension out)
  file(SHA256 ${file} sum)
  string(SUBSTRING ${sum} 0 12 sum)
  set(${out} ${base}-${sum}${extension} PARENT_SCOPE)
endfunction()

file(SHA256 ${MODULE}.js script_sum)
file(SHA256 ${MODULE}.wasm module_sum)
string(SHA256 sum "${script_sum}${module_sum}")
string(SUBSTRING ${sum} 0 12 sum)
set(PROGRAM_FILES ${PROGRAM}-${sum})
hashed_name(${LOADER} qtloader .js LOADER_FILE)
set(PICTURES_FILE "")
set(PICTURES_BYTES 0)
if(PICTURES)
  hashed_name(${PICTURES} double-pictures .rcc PICTURES_FILE)
  file(SIZE ${PICTURES} PICTURES_BYTES)
  file(COPY_FILE ${PICTURES} ${OUT}/${PICTURES_FILE} ONLY_IF_DIFFERENT)
endif()

set(current ${PROGRAM_FILES}.js ${PROGRAM_FILES}.wasm ${LOADER_FILE} ${PICTURES_FILE})
file(GLOB earlier ${OUT}/${PROGRAM}-* ${OUT}/qtloader-* ${OUT}/double-pictures-*)
foreach(file IN LISTS earlier)
  get_filename_component(name ${file} NAME)
  string(REGEX REPLACE "\\.(gz|br)$" "" name ${name})
  if(NOT name IN_LIST current)
    file(REMOVE ${file})
  endif()
endforeach()
file(COPY_FILE ${MODULE}.js ${OUT}/${PROGRAM_FILES}.js ONLY_IF_DIFFERENT)
file(COPY_FILE ${MODULE}.wasm ${OUT}/${PROGRAM_FILES}.wasm ONLY_IF_DIFFERENT)
file(COPY_FILE ${LOADER} ${OUT}/${LOADER_FILE} ONLY_IF_DIFFERENT)

file(SIZE ${MODULE}.js script_bytes)
file(SIZE ${MODULE}.wasm module_bytes)
math(EXPR MODULE_BYTES "${script_bytes} + ${module_bytes}")
configure_file(${IN} ${OUT}/index.html @ONLY)

file(GLOB_RECURSE served LIST_DIRECTORIES false ${OUT}/*)
list(FILTER served EXCLUDE REGEX "\\.(gz|br)$")
foreach(file IN LISTS served)
  if(${file} IS_NEWER_THAN ${file}.gz)
    execute_process(COMMAND gzip -9 -n -c ${file} OUTPUT_FILE ${file}.gz COMMAND_ERROR_IS_FATAL ANY)
  endif()
  if(${file} IS_NEWER_THAN ${file}.br)
    execute_process(COMMAND brotli -q 11 -n -f -o ${file}.br ${file} COMMAND_ERROR_IS_FATAL ANY)
    # brotli makes it readable by its owner alone; a server reads it as another user.
    file(CHMOD ${file}.br PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
  # What compression cannot make smaller (the icon) is served as it is.
  file(SIZE ${file} raw)
  foreach(packed ${file}.gz ${file}.br)
    file(SIZE ${packed} packed_bytes)
    if(packed_bytes GREATER_EQUAL raw)
      file(REMOVE ${packed})
    endif()
  endforeach()
endforeach()
