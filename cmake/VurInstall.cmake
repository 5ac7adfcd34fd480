# cmake --install lays out (under the prefix, /usr/local unless told otherwise):
#   bin/vurpack                      the publisher's tool
#   lib/vur/vur                      the launcher; vurpack copies it into bundles from here
#   <libdir>/libPivlet.so.1          the cursor plug-in (with libPivlet.so.<version> and the
#                                    libPivlet.so link), <libdir> being lib or lib/<triplet>
#   include/Pivlet.h                 the plug-in's two entry points
#   share/vur/                       everything in resources/: VUR.ui, the publisher's
#                                    templates
#   share/man/man1/vurpack.1.gz      the tool's manual page
# and CPack makes the Debian package "vur" of the same files (scripts/build-deb).
include(GNUInstallDirs)

# The launcher is not a command of its own: it runs from inside a bundle, so it sits with the
# package's private files, where vurpack looks for it.
set(VUR_INSTALL_LAUNCHERDIR lib/vur)

install(TARGETS vurpack RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS vur RUNTIME DESTINATION ${VUR_INSTALL_LAUNCHERDIR})
install(TARGETS Pivlet LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${CMAKE_SOURCE_DIR}/pivlet/include/Pivlet.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vur)

# Manual pages are installed compressed (-n: no name or time stamp, so builds repeat).
set(vurpack_man ${CMAKE_BINARY_DIR}/man/vurpack.1.gz)
add_custom_command(OUTPUT ${vurpack_man}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/man/vurpack.1 > ${vurpack_man}
  DEPENDS ${CMAKE_SOURCE_DIR}/man/vurpack.1
  COMMENT "Compressing the manual page of vurpack")
add_custom_target(vur_man ALL DEPENDS ${vurpack_man})
install(FILES ${vurpack_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vur)
set(CPACK_PACKAGE_VENDOR "vur")
set(VUR_PACKAGE_CONTACT "vur maintainers <maintainers@vur.invalid>"
    CACHE STRING "The Debian package's maintainer field")
set(CPACK_PACKAGE_CONTACT ${VUR_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "game launcher for casual game bundles, its cursor plug-in and the publisher's tool")
set(CPACK_PACKAGE_DESCRIPTION
    "vur is the launcher a casual game ships inside its bundle folder: it shows the start\n\
screen the publisher packed into the bundle's product container and starts the game.\n\
The package holds the launcher, the cursor plug-in libPivlet with its header, and\n\
vurpack, the publisher's tool that builds and checks product containers.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES ON)
# Libraries the programs link come from dpkg-shlibdeps. libcurl is loaded only when a
# request is made, so nothing links it: it is listed by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4")
# The plug-in's shlibs entry and the ldconfig trigger.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
include(CPack)
