# SPDX-License-Identifier: GPL-3.0-or-later
# vortan_add_gtest(NAME name SOURCES a.cpp ... LIBS lib ... [GUI] [ENVIRONMENT K=V ...])
#
# Every test, of this function or not, has the one timeout below: it is there
# to end a hung test, not to time a working one, and so leaves room for a
# small machine that runs eight tests on two cores under the sanitizers.
set(VORTAN_TEST_TIMEOUT 900)
#
# Adds one GoogleTest executable and registers it with CTest as a single test.
# GUI tests run headless on the offscreen platform and get their own main()
# from the test support library.
# Every test may include the support headers (skip_or_fail.h).
# ENVIRONMENT entries come after the defaults and so replace them.
function(vortan_add_gtest)
  cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  if(T_GUI)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} vortan_gui_test_main GTest::gtest Qt6::Test)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest_main)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  # No test reaches the system's print server: the CUPS library looks for one
  # where none listens, unless the test names its own.
  set(env CUPS_SERVER=${CMAKE_BINARY_DIR}/no-print-server/cups.sock)
  if(T_GUI)
    list(APPEND env QT_QPA_PLATFORM=offscreen)
  endif()
  list(APPEND env ${T_ENVIRONMENT})
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${VORTAN_TEST_TIMEOUT} ENVIRONMENT "${env}"
      ENVIRONMENT_MODIFICATION "PRINTER=unset:;LPDEST=unset:")
endfunction()

# vortan_add_desktop_test(name script): a bash script that drives the built
# program in a virtual X display (tests/support/virtual_desktop.sh), given the
# program's path. Under the sanitizers the X libraries' own leaks are not
# reported.
function(vortan_add_desktop_test name script)
  add_test(NAME ${name} COMMAND bash ${script} $<TARGET_FILE:vortan>)
  set_tests_properties(${name} PROPERTIES TIMEOUT ${VORTAN_TEST_TIMEOUT})
  if(VORTAN_SANITIZE)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/x11_leak_suppressions.txt")
  endif()
endfunction()
