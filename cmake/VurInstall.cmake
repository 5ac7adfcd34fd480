# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
# cmake --install lays out (under the prefix, /usr/local unless told otherwise):
#   bin/vurpack                      the publisher's tool
#   lib/vur/vur                      the launcher; vurpack copies it into bundles from here
#   <libdir>/libPivlet.so.1          the cursor plug-in (with libPivlet.so.<version> and the
#                                    libPivlet.so link), <libdir> being lib or lib/<triplet>
#   <libdir>/pkgconfig/pivlet.pc     for a game's pkg_check_modules / pkg-config
#   <libdir>/cmake/Pivlet/           for a game's find_package(Pivlet): Pivlet::Pivlet
#   include/Pivlet.h                 the plug-in's two entry points
#   share/vur/                       everything in resources/: VUR.ui, the publisher's
#                                    templates
#   share/doc/vur/                   the README, NEWS, CONTRIBUTING, LICENSE and the guides
#   share/man/man{1,3,6}/            vurpack(1), libPivlet(3) and vur(6)
# scripts/build-deb makes the Debian packages vur, libpivlet1 and libpivlet-dev of them.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The launcher is not a command of its own: it runs from inside a bundle, so it sits with the
# package's private files, where vurpack looks for it.
set(VUR_INSTALL_LAUNCHERDIR lib/vur)
set(VUR_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Pivlet)
set(VUR_INSTALL_PKGCONFIGDIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS vurpack RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS vur RUNTIME DESTINATION ${VUR_INSTALL_LAUNCHERDIR})
install(TARGETS Pivlet EXPORT PivletTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/pivlet/include/Pivlet.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vur)

# A game's build finds the plug-in wherever the tree was installed: both files name the
# prefix relative to their own place, so `cmake --install --prefix` anywhere works.
install(EXPORT PivletTargets NAMESPACE Pivlet:: DESTINATION ${VUR_INSTALL_CMAKEDIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/PivletConfig.cmake.in
  ${PROJECT_BINARY_DIR}/PivletConfig.cmake INSTALL_DESTINATION ${VUR_INSTALL_CMAKEDIR})
# The library's major version is its interface: 1.x games keep working with any 1.y.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/PivletConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/PivletConfig.cmake
              ${PROJECT_BINARY_DIR}/PivletConfigVersion.cmake
        DESTINATION ${VUR_INSTALL_CMAKEDIR})
file(RELATIVE_PATH VUR_PKGCONFIG_TO_PREFIX /prefix/${VUR_INSTALL_PKGCONFIGDIR} /prefix)
string(REGEX REPLACE "/$" "" VUR_PKGCONFIG_TO_PREFIX "${VUR_PKGCONFIG_TO_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/pivlet.pc.in ${PROJECT_BINARY_DIR}/pivlet.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/pivlet.pc DESTINATION ${VUR_INSTALL_PKGCONFIGDIR})

install(FILES README.md NEWS CONTRIBUTING.md LICENSE docs/architecture.md docs/pivlet.md
              docs/publishing.md docs/performance.md docs/reliability.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs/images DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Manual pages are installed compressed (-n: no name or time stamp, so builds repeat).
set(vur_man_pages vurpack.1 vur.6 libPivlet.3)
set(vur_man_outputs "")
foreach(page IN LISTS vur_man_pages)
  string(REGEX MATCH "[0-9]$" section ${page})
  set(out ${PROJECT_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/man/${page} > ${out}
    DEPENDS ${PROJECT_SOURCE_DIR}/man/${page}
    COMMENT "Compressing the manual page ${page}")
  list(APPEND vur_man_outputs ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
add_custom_target(vur_man ALL DEPENDS ${vur_man_outputs})
