# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
# vur_defaults: what every program and library of ours is built with, linked PRIVATE by
# each: our warnings (vur_warnings) and the sanitizer of a sanitizer build (vur_sanitizers).
include(${CMAKE_CURRENT_LIST_DIR}/VurWarnings.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/VurSanitizers.cmake)

add_library(vur_defaults INTERFACE)
target_link_libraries(vur_defaults INTERFACE vur_warnings vur_sanitizers)
