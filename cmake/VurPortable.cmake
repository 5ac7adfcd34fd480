# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
#
# VUR_PORTABLE: the build of the shipped programs that scripts/build-portable makes in a
# Debian 11 userland. The toolkit's headers then declare nothing newer than the oldest
# maintained desktop has (RHEL 8: GTK 3.22, GLib 2.56, Pango 1.42, gdk-pixbuf 2.36), and a
# call of anything newer is an error, not a program that fails to start on a player's
# machine. (A newer call the launcher needs is looked up at run time, with a fallback.)
option(VUR_PORTABLE "Allow only the toolkit calls of the oldest maintained desktops" OFF)
# vur_toolkit_ceilings: those ceilings, for every target of ours (through vur_defaults).
add_library(vur_toolkit_ceilings INTERFACE)
if(VUR_PORTABLE)
  target_compile_definitions(vur_toolkit_ceilings INTERFACE
    GDK_VERSION_MIN_REQUIRED=GDK_VERSION_3_22 GDK_VERSION_MAX_ALLOWED=GDK_VERSION_3_22
    GLIB_VERSION_MIN_REQUIRED=GLIB_VERSION_2_56 GLIB_VERSION_MAX_ALLOWED=GLIB_VERSION_2_56
    PANGO_VERSION_MIN_REQUIRED=PANGO_VERSION_1_42 PANGO_VERSION_MAX_ALLOWED=PANGO_VERSION_1_42
    GDK_PIXBUF_VERSION_MIN_REQUIRED=GDK_PIXBUF_VERSION_2_36
    GDK_PIXBUF_VERSION_MAX_ALLOWED=GDK_PIXBUF_VERSION_2_36)
  # The headers mark a call newer than the ceiling as unavailable through this warning.
  target_compile_options(vur_toolkit_ceilings INTERFACE -Werror=deprecated-declarations)
endif()
