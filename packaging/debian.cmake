# The Debian package: cpack -G DEB --config build/CPackConfig.cmake writes
# build/package/corvale_<version>_<arch>.deb from the install rules, with the
# binaries stripped and Depends computed from the libraries they link.

set(CPACK_PACKAGE_NAME corvale)
set(CPACK_PACKAGE_VENDOR "The Corvale authors")
set(CPACK_PACKAGE_CONTACT "The Corvale authors <corvale@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plotter of functions of x with 80-bit numbers")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Corvale draws the curves of mathematical functions of x, each in its colour,
with a grid, axes, labels, a legend and a table of values. The left mouse
button pans, the wheel zooms. Every number is an x87 80-bit extended value,
and the curves follow the function itself instead of joining sample points.

The package holds the window program, corvale, and its headless twin,
corvale-cli, which evaluates and tabulates expressions and renders plots
as PNG or SVG files without a display.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's Russian texts are data, which shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

# Debian wants the licence as a machine-readable copyright file and a native
# package's changelog, both in the package's documentation folder.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX REPLACE "^[^\n]*\n\n[^\n]*\n\n" "" license "${license}")  # title, copyright line
string(REGEX REPLACE "\n+$" "" license "${license}")
string(REPLACE "\n\n" "\n.\n" license "${license}")
string(REPLACE "\n" "\n " license_paragraphs " ${license}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in copyright @ONLY)

execute_process(COMMAND date -u -R -d "${CORVALE_RELEASE_DATE}"
                OUTPUT_VARIABLE release_date_rfc2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in changelog @ONLY)
add_custom_command(OUTPUT changelog.gz COMMAND gzip -9nkf changelog DEPENDS ${PROJECT_BINARY_DIR}/changelog)
add_custom_target(debian_changelog ALL DEPENDS changelog.gz)

install(FILES ${PROJECT_BINARY_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
