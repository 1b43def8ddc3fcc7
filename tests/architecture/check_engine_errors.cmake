# SPDX-License-Identifier: GPL-3.0-or-later
# The engine's errors reach the window and the command line as values: no
# file outside calc/ names the engine's exception. Run as a script:
#   cmake -DSOURCE_DIR=<tree> -P check_engine_errors.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<tree> -P ${CMAKE_SCRIPT_MODE_FILE}")
endif()

set(found "")
foreach(folder ui cli app)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "calc::RunError")
    list(TRANSFORM lines REPLACE ";" ",")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
      string(STRIP "${line}" line)
      list(APPEND found "${name}: ${line}")
    endforeach()
  endforeach()
endforeach()

if(found)
  list(JOIN found "\n  " listed)
  message(FATAL_ERROR "the engine's exception outside calc/:\n  ${listed}")
endif()
