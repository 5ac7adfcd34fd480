# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
# vur_sanitizers: the sanitizer a sanitizer build compiles and links every target of ours
# with (through vur_defaults), and nothing in a normal build. The test command builds one
# tree with each.
option(VUR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VUR_TSAN "Build with ThreadSanitizer (the start-up's worker thread)" OFF)
if(VUR_SANITIZE AND VUR_TSAN)
  message(FATAL_ERROR "VUR_SANITIZE and VUR_TSAN cannot be combined: build one tree for each")
endif()

add_library(vur_sanitizers INTERFACE)
if(VUR_SANITIZE)
  target_compile_options(vur_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(vur_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
if(VUR_TSAN)
  target_compile_options(vur_sanitizers INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(vur_sanitizers INTERFACE -fsanitize=thread)
endif()
