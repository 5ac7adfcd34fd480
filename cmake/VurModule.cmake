# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
# vur_include_root(TARGET SCOPE PATH...): gives TARGET an include root of its own, a folder
# in the build tree in which each PATH (a folder or a header, relative to the top of the
# tree) appears at its own place as a symbolic link to the source. Includes keep their
# spelling ("net/SimpleGetURL.h"), and resolve only for targets that link the target whose
# root holds that folder or header.
function(vur_include_root target scope)
  set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
  # Links only (REMOVE_RECURSE removes a link, never what it points to): a path taken off
  # the list leaves nothing behind.
  file(REMOVE_RECURSE ${root})
  foreach(path IN LISTS ARGN)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${path})
      message(FATAL_ERROR "vur_include_root(${target}): no ${path} in the tree")
    endif()
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# vur_add_module(NAME SOURCES src... [DEPS lib...]): a static library of one folder of the
# tree, built from the sources listed, with our defaults (vur_defaults), and its alias
# Vur::<NAME without vur_>, the name other folders link it by. Its include root holds its
# own folder only.
function(vur_add_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    message(FATAL_ERROR "vur_add_module(${name}): no SOURCES listed")
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  string(REGEX REPLACE "^vur_" "" short ${name})
  add_library(Vur::${short} ALIAS ${name})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  vur_include_root(${name} PUBLIC ${folder})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE vur_defaults)
endfunction()
