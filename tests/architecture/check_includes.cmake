# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the #include lines of every code folder and fails on an arrow that the
# table below does not allow. Run as a script:
#   cmake -DSOURCE_DIR=<tree> -DQT_HEADERS=<Qt's include folder> -P check_includes.cmake
#
# What an include names:
#   "folder/name.h"  a folder of this program; "name.h" the file's own folder;
#                    "ui/texts/name.h" one of the folders that ui/ is divided into
#   <QName>          the Qt module whose headers hold it: QtCore, QtGui, ...
#   <sqlite3.h>      SQLite; <gtest/...>, <benchmark/...> the test libraries
#   <name>           the C++ standard library (std)
#   <name.h>         the C library and the system (posix)

cmake_minimum_required(VERSION 3.25)

# folder      may include, beside itself: whole folders, or single headers of
#             a folder ("folder/name.h")
set(allowed_calc     std)
set(allowed_formats  std calc)
set(allowed_toolkit  std QtCore QtGui QtWidgets)
set(allowed_files    std posix QtCore)
set(allowed_settings std posix QtCore SQLite files calc)
set(allowed_report   std posix QtCore QtGui QtWidgets QtPrintSupport toolkit files)
set(allowed_ui/texts  std QtCore calc settings/settings_error.h settings/lathe_faults.h
    report/print_outcome.h)
set(allowed_ui/window std QtCore QtGui QtWidgets calc toolkit report settings files ui/texts)
set(allowed_ui/chart  std QtCore QtGui QtWidgets calc formats toolkit report settings files
    ui/texts ui/window/main_window_link.h)
set(allowed_cli      std QtCore calc formats settings files)
set(allowed_app      std posix QtCore QtGui QtWidgets calc formats toolkit files report settings
    ui/texts ui/window ui/chart cli)

# Folders that may include anything, and folders without code.
set(unchecked tests fuzz bench build packaging scripts cmake)

set(code_folders calc formats toolkit files settings report ui/texts ui/window ui/chart cli app)
# Folders whose code lives only in their sub-folders, each a code folder of its own.
set(divided_folders ui)
set(qt_modules QtCore QtGui QtWidgets QtPrintSupport QtNetwork QtTest)

if(NOT SOURCE_DIR OR NOT QT_HEADERS)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<tree> -DQT_HEADERS=<dir> -P ${CMAKE_SCRIPT_MODE_FILE}")
endif()

# What the include `name` (with its brackets or quotes) of a file in `folder` names.
function(include_kind name folder result)
  if(name MATCHES "^\"([^/\"]+)/([^/\"]+)/" AND CMAKE_MATCH_1 IN_LIST divided_folders)
    set(kind ${CMAKE_MATCH_1}/${CMAKE_MATCH_2})
  elseif(name MATCHES "^\"([^/\"]+)/")
    set(kind ${CMAKE_MATCH_1})
  elseif(name MATCHES "^\"")
    set(kind ${folder})
  elseif(name MATCHES "^<(Qt[A-Za-z]+)/")
    set(kind ${CMAKE_MATCH_1})
  elseif(name MATCHES "^<(Q[A-Za-z0-9_]+)>$")
    set(kind "unknown Qt header")
    foreach(module IN LISTS qt_modules)
      if(EXISTS "${QT_HEADERS}/${module}/${CMAKE_MATCH_1}")
        set(kind ${module})
        break()
      endif()
    endforeach()
  elseif(name STREQUAL "<sqlite3.h>")
    set(kind SQLite)
  elseif(name MATCHES "^<(gtest|gmock)/")
    set(kind GoogleTest)
  elseif(name MATCHES "^<benchmark/")
    set(kind "Google Benchmark")
  elseif(name MATCHES "^<[a-z_]+>$")
    set(kind std)
  elseif(name MATCHES "^<[a-z_/]+\\.h>$")
    set(kind posix)
  else()
    set(kind "an unknown library")
  endif()
  set(${result} ${kind} PARENT_SCOPE)
endfunction()

set(faults "")
# The folders to check: the top-level ones, a divided folder by its sub-folders.
set(folders "")
file(GLOB top_level RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
foreach(folder IN LISTS top_level)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/${folder}" OR folder MATCHES "^\\." OR folder IN_LIST unchecked)
    continue()
  endif()
  if(folder IN_LIST divided_folders)
    file(GLOB loose RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    if(loose)
      list(APPEND faults "${folder}/ holds code outside its sub-folders: ${loose}")
    endif()
    file(GLOB parts RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*")
    foreach(part IN LISTS parts)
      if(IS_DIRECTORY "${SOURCE_DIR}/${part}")
        list(APPEND folders ${part})
      endif()
    endforeach()
  else()
    list(APPEND folders ${folder})
  endif()
endforeach()

foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
      "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    continue()
  endif()
  if(NOT folder IN_LIST code_folders)
    list(APPEND faults "${folder}/ holds code but has no line in the table of ${CMAKE_SCRIPT_MODE_FILE}")
    continue()
  endif()
  foreach(source IN LISTS sources)
    file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"][^>\"]*[>\"]).*" "\\1" name "${line}")
      include_kind("${name}" ${folder} kind)
      string(REGEX REPLACE "^\"(.*)\"$" "\\1" header "${name}")
      if(NOT kind STREQUAL folder AND NOT kind IN_LIST allowed_${folder}
          AND NOT header IN_LIST allowed_${folder})
        list(APPEND faults "${source}: ${name} is ${kind}, which ${folder}/ may not include")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  foreach(fault IN LISTS faults)
    message(NOTICE "${fault}")
  endforeach()
  list(LENGTH faults count)
  message(FATAL_ERROR "${count} includes go where the folder table does not allow")
endif()
message(STATUS "Every include follows the folder table.")
