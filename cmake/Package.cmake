# The Debian package, made by CPack's DEB generator from what `cmake --install`
# puts under /usr, with the documentation Debian asks for. scripts/package.sh
# configures, builds and packs it.

if(NOT UNIX OR APPLE)
  return()
endif()

include(GNUInstallDirs)

# Debian's documentation of the package: its copyright and its changelog (a
# native package's, so "changelog.gz"), compressed without a time stamp.
string(TIMESTAMP VESTREL_RELEASE_DATE_RFC2822 "%a, %d %b %Y 12:00:00 +0000" UTC)
if(VESTREL_RELEASE_DATE MATCHES "^([0-9]+)-([0-9]+)-([0-9]+)$")
  # The release day, not the build day, in the changelog's own date form.
  set(year ${CMAKE_MATCH_1})
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR month_index "${month} - 1")
  list(GET months ${month_index} month_name)
  # Zeller's congruence for the day of the week.
  set(m ${month})
  set(y ${year})
  if(m LESS 3)
    math(EXPR m "${m} + 12")
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${day} + (13 * (${m} + 1)) / 5 + ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400) % 7")
  set(weekdays Sat Sun Mon Tue Wed Thu Fri)
  list(GET weekdays ${weekday} weekday_name)
  if(day LESS 10)
    set(day "0${day}")
  endif()
  set(VESTREL_RELEASE_DATE_RFC2822 "${weekday_name}, ${day} ${month_name} ${year} 12:00:00 +0000")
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
