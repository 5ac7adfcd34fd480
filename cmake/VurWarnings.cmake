# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
# vur_warnings: the warnings every target of ours is built with. They stay warnings for
# users and distributions, whose newer compilers may warn where ours did not; our test
# command turns them into errors with -DVUR_WERROR=ON.
option(VUR_WERROR "Treat compiler warnings as errors (the test command and CI turn this on)" OFF)

add_library(vur_warnings INTERFACE)
target_compile_options(vur_warnings INTERFACE -Wall -Wextra)
if(VUR_WERROR)
  target_compile_options(vur_warnings INTERFACE -Werror)
  # gcc 12 and 13 report a false -Wrestrict inside libstdc++'s string operator+ once it is
  # inlined at -O3 (gcc bug 105329): it stays a warning so an optimised build still passes.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 14)
    target_compile_options(vur_warnings INTERFACE -Wno-error=restrict)
  endif()
endif()
