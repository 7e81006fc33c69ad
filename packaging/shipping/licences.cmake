# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# What a zip of a build that links the toolkit statically carries beside the program: the
# third-party notice made from the toolkit's attribution files, the licence texts it names and
# RELINK.md; and, beside the zip, the source zip the notice names (target source_zip, which
# scripts/windows.sh and scripts/web.sh build after the zip).
# vexlor_ship_licences(SYSTEM ZIP_NAME [SHIPPED files of the toolkit shipped as they are, from its prefix...])
find_package(Python3 REQUIRED COMPONENTS Interpreter)
function(vexlor_ship_licences system zip_name)
  cmake_parse_arguments(arg "" "" "SHIPPED" ${ARGN})
  get_filename_component(toolkit "${Qt6Core_DIR}/../../.." ABSOLUTE)
  if(NOT EXISTS ${toolkit}/vexlor-source/complete)
    message(FATAL_ERROR "The toolkit's source and attribution files are not in ${toolkit}/vexlor-source: "
      "run scripts/toolkit-source.sh ${system}")
  endif()
  set(source_zip ${zip_name}-source.zip)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/licences)
  set(shipped)
  set(shipped_files)
  foreach(file ${arg_SHIPPED})
    list(APPEND shipped --shipped ${toolkit}/${file})
    list(APPEND shipped_files ${toolkit}/${file})
  endforeach()
  file(GLOB licence_texts ${PROJECT_SOURCE_DIR}/LICENSES/*.txt)
  set(notices ${PROJECT_SOURCE_DIR}/packaging/shipping/notices.py)
  add_custom_command(OUTPUT ${out}/THIRD-PARTY-NOTICES.txt
    COMMAND Python3::Interpreter ${notices} write --toolkit ${toolkit} --system ${system}
      --source-zip ${source_zip} ${shipped} --out ${out}
    DEPENDS ${notices} ${PROJECT_SOURCE_DIR}/packaging/shipping/runtime-parts.json ${licence_texts}
      ${toolkit}/vexlor-source/complete ${shipped_files}
    VERBATIM)
  add_custom_target(licences ALL DEPENDS ${out}/THIRD-PARTY-NOTICES.txt)

  if(system STREQUAL "windows")
    set(VEXLOR_BUILD_SCRIPT windows.sh)
    set(VEXLOR_TOOLKIT_VARIABLE VEXLOR_WINDOWS_TOOLKIT)
    set(VEXLOR_TOOLCHAIN mingw-w64-x86_64.cmake)
    set(VEXLOR_COMPILER_SETUP "")
  else()
    set(VEXLOR_BUILD_SCRIPT web.sh)
    set(VEXLOR_TOOLKIT_VARIABLE VEXLOR_WEB_TOOLKIT)
    set(VEXLOR_TOOLCHAIN wasm32-emscripten.cmake)
    set(VEXLOR_COMPILER_SETUP
      "source VexlorFBDemo-${PROJECT_VERSION}/scripts/emscripten-env.sh && emscripten_env \"$PWD/emsdk\"\n")
  endif()
  set(VEXLOR_SYSTEM_NAME ${system})
  set(VEXLOR_SOURCE_ZIP ${source_zip})
  set(relink ${CMAKE_CURRENT_BINARY_DIR}/RELINK.md)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/shipping/RELINK.md.in ${relink} @ONLY)
  install(DIRECTORY ${out}/ DESTINATION .)
  install(FILES ${relink} DESTINATION .)

  add_custom_target(source_zip
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/packaging/shipping/source_zip.py
      --tree ${PROJECT_SOURCE_DIR} --prefix VexlorFBDemo-${PROJECT_VERSION}
      --toolkit-source ${toolkit}/vexlor-source --relink ${relink} --out ${PROJECT_BINARY_DIR}/${source_zip}
    VERBATIM)
endfunction()
