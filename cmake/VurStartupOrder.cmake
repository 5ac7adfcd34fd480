# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
#
# VUR_STARTUP_ORDER: the launcher's code that runs up to the start screen's first frame is
# placed together at the front of its code. Every fault on a page of code maps the 64 KiB
# around it as well, so start-up code spread over the whole program made most of it
# resident. Each function gets a section of its own (-ffunction-sections) and the linker
# fragment launcher/StartupCode.ld, written by scripts/startup-order, lists the start-up
# ones in the order they first run. A linker that does not take the fragment (gold) links
# the launcher as before.
option(VUR_STARTUP_ORDER "Place the launcher's start-up code together" ON)
# vur_function_sections: a section for each function, for every target of ours (through
# vur_defaults), so that the launcher's link can place them.
add_library(vur_function_sections INTERFACE)
if(VUR_STARTUP_ORDER AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(vur_function_sections INTERFACE -ffunction-sections)
endif()

# vur_order_startup_code(TARGET FRAGMENT): links TARGET with the linker fragment FRAGMENT
# (an INSERT script, which adds to the linker's own layout) where the linker takes it.
function(vur_order_startup_code target fragment)
  if(NOT VUR_STARTUP_ORDER)
    return()
  endif()
  include(CheckLinkerFlag)
  check_linker_flag(CXX "LINKER:-T,${fragment}" VUR_LINKER_TAKES_STARTUP_ORDER)
  if(VUR_LINKER_TAKES_STARTUP_ORDER)
    target_link_options(${target} PRIVATE "LINKER:-T,${fragment}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${fragment})
  endif()
endfunction()
