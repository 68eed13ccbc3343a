# The Debian package: `cpack -G DEB` in the build folder (or ./scripts/package) writes
# quorvane_<version>_<arch>.deb with the installed tree under /usr and, in optimised builds,
# quorvane-dbgsym_<version>_<arch>.ddeb with the split debug information. Run-time dependencies
# come from dpkg-shlibdeps, so they name the shared-library packages, never the -dev ones.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "The Quorvane developers")
set(CPACK_PACKAGE_CONTACT "The Quorvane developers <quorvane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pocket clinical calculator")
# The control file's extended description; CPack puts the synopsis above it.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "Bedside clinical formulas (body mass index, body surface area, creatinine\n"
       "clearance, GFR, anion and osmolar gaps, corrected sodium and calcium, QTc,\n"
       "cardiac output by Fick and more), each in a small form with a unit list for\n"
       "every value, an on-screen number pad and an interpretation page.\n"
       "quorvane-cli drives the same forms from scripts.")
set(CPACK_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quorvane)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_OUTPUT_FILE_PREFIX package) # relative to the folder cpack runs in
# Debian's own rules for what goes into the archive: owner root, no setuid, sane modes.
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, so dpkg-shlibdeps cannot see it: Qt loads the SVG icon engine for the scalable icon.
# The zoom is set through Qt's private high-DPI interface, which holds only for the Qt it was built
# with: Debian's Qt provides qt6-base-abi at its exact version for such programs.
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_DEPENDS
    "libqt6svg6, qt6-base-abi (= ${Qt6Core_VERSION}), quorvane-data (= ${PROJECT_VERSION})")
# The licence, the package's own changelog and the Debian copyright file: lintian expects them in
# /usr/share/doc/quorvane.
set(quorvane_doc_build "${CMAKE_BINARY_DIR}/package-doc")
file(MAKE_DIRECTORY "${quorvane_doc_build}")
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" quorvane_license)
string(REGEX REPLACE "^MIT License\n\nCopyright[^\n]*\n\n" "" quorvane_license "${quorvane_license}")
string(REGEX REPLACE "\n\n" "\n.\n" quorvane_license "${quorvane_license}")
string(REGEX REPLACE "\n" "\n " quorvane_license "${quorvane_license}")
string(REGEX REPLACE " $" "" quorvane_license "${quorvane_license}")
string(CONCAT quorvane_copyright
       "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
       "Upstream-Name: Quorvane\n"
       "\n"
       "Files: *\n"
       "Copyright: 2026 The Quorvane developers\n"
       "License: ${QUORVANE_LICENSE}\n"
       " ${quorvane_license}")
# The changelog carries the release date, not the build's: the same sources give the same package.
execute_process(COMMAND date -u -R -d "${QUORVANE_RELEASE_DATE} 12:00" OUTPUT_VARIABLE quorvane_changelog_date
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(CONCAT quorvane_changelog
       "quorvane (${PROJECT_VERSION}) unstable; urgency=medium\n"
       "\n"
       "  * Release ${PROJECT_VERSION}.\n"
       "\n"
       " -- ${CPACK_PACKAGE_CONTACT}  ${quorvane_changelog_date}\n")
# Written only when the text changes, so a new configure does not rebuild the package files.
file(CONFIGURE OUTPUT "${quorvane_doc_build}/copyright" CONTENT "${quorvane_copyright}" @ONLY)
file(CONFIGURE OUTPUT "${quorvane_doc_build}/changelog" CONTENT "${quorvane_changelog}" @ONLY)
find_program(QUORVANE_GZIP gzip REQUIRED)
# gzip -n: no name or time stamp, so the package is the same bytes for the same sources.
add_custom_command(OUTPUT "${quorvane_doc_build}/changelog.gz"
                   COMMAND "${QUORVANE_GZIP}" -9nkf "${quorvane_doc_build}/changelog"
                   DEPENDS "${quorvane_doc_build}/changelog"
                   VERBATIM)
add_custom_target(qv_package_doc ALL DEPENDS "${quorvane_doc_build}/changelog.gz")
install(FILES "${quorvane_doc_build}/copyright" "${quorvane_doc_build}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/quorvane")
install(FILES "${quorvane_doc_build}/copyright" "${quorvane_doc_build}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/quorvane-data" COMPONENT data)
if(QUORVANE_SPLIT_DEBUG)
  install(FILES "${quorvane_doc_build}/copyright" "${quorvane_doc_build}/changelog.gz"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/quorvane-dbgsym" COMPONENT debug EXCLUDE_FROM_ALL)
endif()
# What lintian would say of each package and why it is right.
install(FILES "${PROJECT_SOURCE_DIR}/dist/lintian/quorvane-data"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" COMPONENT data)
install(FILES "${PROJECT_SOURCE_DIR}/dist/lintian/quorvane" DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides")

# Three packages: the program; what is the same on every architecture (the interpretation pages,
# the skins, the icons), as quorvane-data; and the debug symbols as Debian's -dbgsym habit has them.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING IGNORE)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME quorvane)
set(CPACK_DEBIAN_DATA_PACKAGE_NAME quorvane-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_DATA_DESCRIPTION "The interpretation pages, skins and icons of quorvane, the pocket clinical\ncalculator: the same on every architecture.")
set(CPACK_COMPONENT_DATA_DESCRIPTION "${CPACK_DEBIAN_DATA_DESCRIPTION}")
set(CPACK_DEBIAN_DEBUG_PACKAGE_NAME quorvane-dbgsym)
set(CPACK_DEBIAN_DEBUG_PACKAGE_SECTION debug)
set(CPACK_DEBIAN_DEBUG_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_DEBUG_PACKAGE_DEPENDS "quorvane (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DEBUG_DESCRIPTION "The debug information of quorvane and quorvane-cli, found by gdb through\nthe build ids of the programs.")
set(CPACK_COMPONENT_DEBUG_DESCRIPTION "${CPACK_DEBIAN_DEBUG_DESCRIPTION}")
if(QUORVANE_SPLIT_DEBUG)
  set(CPACK_COMPONENTS_ALL Unspecified data debug)
else()
  set(CPACK_COMPONENTS_ALL Unspecified data)
endif()
include(CPack)
