# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
# Helpers that register the three kinds of tests: GoogleTest unit tests (label "unit"),
# Python process and GUI tests (label "process"), and libFuzzer targets (label "fuzz").

# The launchers the tests bundle are this machine's build: vurpack check holds them to this
# machine's C library, not to the oldest systems' (the portable tests check that).
execute_process(COMMAND getconf GNU_LIBC_VERSION OUTPUT_VARIABLE vur_host_libc
                OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE "^glibc " "" vur_host_libc "${vur_host_libc}")

set(VUR_TEST_ENV
  "VUR_BIN_DIR=${PROJECT_BINARY_DIR}/bin"
  "VUR_LIB_DIR=${PROJECT_BINARY_DIR}/lib"
  "VUR_BUILD_DIR=${PROJECT_BINARY_DIR}"
  "VUR_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
  "PYTHONPATH=${PROJECT_SOURCE_DIR}/tests"
  "GSETTINGS_BACKEND=memory"
  "NO_AT_BRIDGE=1"
  "VURPACK_GLIBC_BASELINE=${vur_host_libc}")

# vur_add_unit_test(NAME src... [LIBS lib...]): sees the headers of its own folder
# ("tests/<area>/...") and of tests/support besides those of the LIBS.
function(vur_add_unit_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Vur::test_support GTest::gtest_main
    vur_defaults)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  vur_include_root(${name} PRIVATE ${folder})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS unit ENVIRONMENT "${VUR_TEST_ENV}" TIMEOUT 120)
endfunction()

# vur_add_py_test(NAME script.py [args...]): a Python unittest script run as one test.
function(vur_add_py_test name script)
  add_test(NAME ${name}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS process ENVIRONMENT "${VUR_TEST_ENV}" TIMEOUT 600)
endfunction()

# vur_add_fuzzer(NAME src... [LIBS lib...] [CORPUS dir]): built and run (20 s) only with VUR_FUZZ.
function(vur_add_fuzzer name)
  if(NOT VUR_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "CORPUS" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Vur::test_support vur_defaults)
  set(work ${PROJECT_BINARY_DIR}/fuzz/${name})
  set(seeds "")
  if(ARG_CORPUS)
    set(seeds ${ARG_CORPUS})
  endif()
  add_test(NAME ${name}
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/fuzz-one $<TARGET_FILE:${name}> ${work} 20 ${seeds})
  set_tests_properties(${name} PROPERTIES LABELS fuzz ENVIRONMENT "${VUR_TEST_ENV}" TIMEOUT 300)
endfunction()

# vur_add_wayland_test(NAME script.py [args...]): a GUI test script run once more on the
# headless Wayland compositor (the same code, VUR_DISPLAY_BACKEND=wayland); args may name
# the test cases that make the road, so the Wayland set stays small.
function(vur_add_wayland_test name script)
  vur_add_py_test(${name} ${script} ${ARGN})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${VUR_TEST_ENV};VUR_DISPLAY_BACKEND=wayland" LABELS "process;wayland")
endfunction()
