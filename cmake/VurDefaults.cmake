# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
# vur_defaults: what every program and library of ours is built with, linked PRIVATE by
# each: our warnings (vur_warnings), the sanitizer of a sanitizer build (vur_sanitizers),
# the portable build's toolkit ceilings (vur_toolkit_ceilings) and a section for each
# function (vur_function_sections, for the launcher's start-up order). Nothing is set for a whole
# folder, so vur_check_defaults() refuses a target that forgot it.
include(${CMAKE_CURRENT_LIST_DIR}/VurWarnings.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/VurSanitizers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/VurPortable.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/VurStartupOrder.cmake)

add_library(vur_defaults INTERFACE)
target_link_libraries(vur_defaults INTERFACE vur_warnings vur_sanitizers vur_toolkit_ceilings
  vur_function_sections)

# vur_check_defaults(): every target that compiles code, in this folder and below, links
# vur_defaults (a target without it would build unsanitized in a sanitizer build).
function(vur_check_defaults)
  set(folders ${CMAKE_CURRENT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        get_target_property(links ${target} LINK_LIBRARIES)
        if(NOT "vur_defaults" IN_LIST links)
          message(FATAL_ERROR "${folder}: ${target} does not link vur_defaults")
        endif()
      endif()
    endforeach()
  endwhile()
endfunction()
