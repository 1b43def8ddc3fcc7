# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the include check over a tree of wrong arrows and passes only when it
# fails naming each of them, and nothing else.
#   cmake -DCHECK=<check_includes.cmake> -DTREE=<tree> -DQT_HEADERS=<dir> -P expect_refusals.cmake
cmake_minimum_required(VERSION 3.25)

set(expected
    "calc/arrows.cpp: \"toolkit/label.h\" is toolkit, which calc/ may not include"
    "calc/arrows.cpp: <QString> is QtCore, which calc/ may not include"
    "gadgets/ holds code but has no line in the table"
    "report/arrows.cpp: \"ui/window/vortan.h\" is ui/window, which report/ may not include"
    "report/arrows.cpp: <gtest/gtest.h> is GoogleTest, which report/ may not include"
    "settings/arrows.h: \"toolkit/label.h\" is toolkit, which settings/ may not include"
    "settings/arrows.h: <QWidget> is QtWidgets, which settings/ may not include"
    "ui/ holds code outside its sub-folders"
    "ui/chart/arrows.cpp: \"ui/window/vortan.h\" is ui/window, which ui/chart/ may not include"
    "ui/texts/arrows.h: \"settings/settings_store.h\" is settings, which ui/texts/ may not include"
    "ui/texts/arrows.h: \"toolkit/label.h\" is toolkit, which ui/texts/ may not include"
    "ui/texts/arrows.h: <QWidget> is QtWidgets, which ui/texts/ may not include"
    "ui/window/arrows.cpp: \"ui/chart/chart_window.h\" is ui/chart, which ui/window/ may not include"
)

execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${TREE} -DQT_HEADERS=${QT_HEADERS} -P ${CHECK}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree of wrong arrows:\n${output}")
endif()
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not report: ${line}\nIt said:\n${output}")
  endif()
endforeach()
string(REGEX MATCHALL "[a-z]+/[a-z_]+\\.(h|cpp): [^\n]*|[a-z]+/ holds code[^\n]*" reported "${output}")
list(LENGTH reported count)
list(LENGTH expected wanted)
if(NOT count EQUAL wanted)
  message(FATAL_ERROR "the check reported ${count} arrows, not ${wanted}:\n${output}")
endif()
