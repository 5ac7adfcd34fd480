# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
# vur_add_module(NAME SOURCES src... [DEPS lib...]): a static library of one folder of the
# tree, built from the sources listed, with our defaults (vur_defaults).
function(vur_add_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    message(FATAL_ERROR "vur_add_module(${name}): no SOURCES listed")
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE vur_defaults)
endfunction()
