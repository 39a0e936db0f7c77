# The Debian package, made by CPack's DEB generator from what `cmake --install`
# puts under /usr, with the documentation Debian asks for. scripts/package.sh
# configures, builds and packs it.

if(NOT UNIX OR APPLE)
  return()
endif()

include(GNUInstallDirs)

# Debian's documentation of the package: its copyright and its changelog (a
# native package's, so "changelog.gz"), compressed without a time stamp. Its
# date is the release day, not the build day.
execute_process(COMMAND date -u -R -d "${VESTREL_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE VESTREL_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot write ${VESTREL_RELEASE_DATE} as a changelog date")
endif()
set(VESTREL_DOC_OUT ${CMAKE_CURRENT_BINARY_DIR}/doc)
configure_file(packaging/debian/changelog.in ${VESTREL_DOC_OUT}/changelog @ONLY)
find_program(VESTREL_GZIP gzip)
if(VESTREL_GZIP)
  add_custom_command(
    OUTPUT ${VESTREL_DOC_OUT}/changelog.gz
    COMMAND ${VESTREL_GZIP} -9nkf ${VESTREL_DOC_OUT}/changelog
    DEPENDS ${VESTREL_DOC_OUT}/changelog
    VERBATIM)
  add_custom_target(vestrel_changelog ALL DEPENDS ${VESTREL_DOC_OUT}/changelog.gz)
  install(FILES ${VESTREL_DOC_OUT}/changelog.gz packaging/debian/copyright
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/vestrel)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vestrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The Vestrel team <vestrel@example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Vestrel team <vestrel@example.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VESTREL_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # vestrel_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Folders as Debian has them, whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor of GML scripts for Game Maker 7 and 8")
set(CPACK_PACKAGE_DESCRIPTION
    "Vestrel is a desktop editor for GML, the scripting language of Game Maker 7
and 8, for game makers who know Game Maker's drag-and-drop actions and want to
see and write the GML behind them. A palette of 124 actions on six pages
inserts their GML; hints, completion and call tips cover the built-in
functions, variables and constants; a syntax check underlines what Game Maker
would refuse to compile, in the editor and from the command line
(vestrel --check). It works as Game Maker's external script editor and never
loses unsaved text. Its interface is Russian or English.")
include(CPack)
