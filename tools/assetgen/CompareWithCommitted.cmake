# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# cmake -DGENERATOR=<assetgen> -DCOMPARE=<ImageMagick compare> -DTOLERANCE=<0..1> -DOUTPUT=<scratch
#       folder> -DREFERENCE=<assets/pictures> -P this
# Fails when a run of the generator does not give the committed pictures: the same files, each
# of the same size, and no pixel of any channel further from the committed one than TOLERANCE
# (of the full range). The pixels are compared, not the files' bytes: what the compressors of
# the machine's libraries write, and the last level of anti-aliasing of its rasteriser, may
# change with a point release of the system; a changed figure, name or layout moves whole glyphs
# and edges, and differs by far more.
file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
execute_process(COMMAND ${GENERATOR} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "assetgen failed: ${status}")
endif()

file(GLOB produced RELATIVE ${OUTPUT} ${OUTPUT}/*)
file(GLOB committed RELATIVE ${REFERENCE} ${REFERENCE}/*)
list(SORT produced)
list(SORT committed)
if(NOT produced STREQUAL committed)
  message(FATAL_ERROR "file lists differ\n produced: ${produced}\n committed: ${committed}")
endif()

set(differing "")
set(largest 0)
foreach(name ${produced})
  # The peak absolute error over every pixel and channel, printed as "N (fraction)".
  execute_process(COMMAND ${COMPARE} -metric PAE ${OUTPUT}/${name} ${REFERENCE}/${name} null:
    RESULT_VARIABLE status ERROR_VARIABLE report)
  if(NOT report MATCHES "\\(([0-9.e+-]+)\\)")
    message(FATAL_ERROR "${name}: cannot compare (status ${status}): ${report}")
  endif()
  set(peak ${CMAKE_MATCH_1})
  if(peak GREATER largest)
    set(largest ${peak})
  endif()
  if(peak GREATER TOLERANCE)
    list(APPEND differing "${name} (${peak})")
  endif()
endforeach()
if(differing)
  list(JOIN differing "\n " differing)
  message(FATAL_ERROR "differ from the committed pictures by more than ${TOLERANCE}:\n ${differing}")
endif()
list(LENGTH produced count)
message(STATUS "${count} pictures reproduced, the largest difference of a pixel ${largest} (tolerance ${TOLERANCE})")
