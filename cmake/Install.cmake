# Desktop integration on Linux and other freedesktop.org systems: the menu
# entry, the program icon and the GML script file type, so that scripts open
# in Vestrel from a file manager. The executable itself is installed by the
# main CMakeLists.txt.

if(NOT UNIX OR APPLE)
  return()
endif()

include(GNUInstallDirs)

# One name ties the entry, its icon and the running program together (the
# program passes it to Qt as its desktop file name).
set(VESTREL_APP_ID io.github.vestrel.Vestrel)
set(VESTREL_ICON_SVG ${CMAKE_CURRENT_SOURCE_DIR}/resources/pictures/vestrel.svg)
set(VESTREL_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(FILES packaging/linux/${VESTREL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/linux/${VESTREL_APP_ID}.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${VESTREL_ICON_SVG}
        DESTINATION ${VESTREL_ICON_DIR}/scalable/apps
        RENAME ${VESTREL_APP_ID}.svg)

# PNG sizes for panels and docks that do not draw SVG icons, rendered from the
# same SVG by a small tool of our own at build time.
option(VESTREL_ICON_PNGS "Render PNG sizes of the program icon at build time" ON)
if(VESTREL_ICON_PNGS AND NOT CMAKE_CROSSCOMPILING)
  set(VESTREL_ICON_SIZES 16 22 24 32 48 64 128 256)
  set(VESTREL_ICON_OUT ${CMAKE_CURRENT_BINARY_DIR}/icons/hicolor)
  set(VESTREL_ICON_PNG_FILES "")
  foreach(size ${VESTREL_ICON_SIZES})
    list(APPEND VESTREL_ICON_PNG_FILES
         ${VESTREL_ICON_OUT}/${size}x${size}/apps/${VESTREL_APP_ID}.png)
  endforeach()

  add_executable(vestrel_render_icon tools/render_icon.cpp)
  target_link_libraries(vestrel_render_icon PRIVATE Qt6::Gui Qt6::Svg)
  add_custom_command(
    OUTPUT ${VESTREL_ICON_PNG_FILES}
    COMMAND vestrel_render_icon ${VESTREL_ICON_SVG} ${VESTREL_ICON_OUT} ${VESTREL_APP_ID}
            ${VESTREL_ICON_SIZES}
    DEPENDS vestrel_render_icon ${VESTREL_ICON_SVG}
    COMMENT "Rendering the program icon's PNG sizes"
    VERBATIM)
  add_custom_target(vestrel_icons ALL DEPENDS ${VESTREL_ICON_PNG_FILES})

  foreach(size ${VESTREL_ICON_SIZES})
    install(FILES ${VESTREL_ICON_OUT}/${size}x${size}/apps/${VESTREL_APP_ID}.png
            DESTINATION ${VESTREL_ICON_DIR}/${size}x${size}/apps)
  endforeach()
endif()

# The program described for software centres and package checks.
configure_file(packaging/linux/${VESTREL_APP_ID}.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/${VESTREL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${VESTREL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page, in English and in Russian, made from the program's own
# --help at build time (the help needs no display).
find_program(VESTREL_GZIP gzip)
if(VESTREL_GZIP AND NOT CMAKE_CROSSCOMPILING)
  set(VESTREL_MAN_OUT ${CMAKE_CURRENT_BINARY_DIR}/man)
  set(VESTREL_MAN_PAGES "")
  foreach(page "en;en_US.UTF-8;a GML script editor for Game Maker;User Commands|NAME|DESCRIPTION"
               "ru;ru_RU.UTF-8;редактор скриптов GML для Game Maker;Команды пользователя|ИМЯ|ОПИСАНИЕ")
    list(GET page 0 language)
    list(GET page 1 locale)
    list(GET page 2 name)
    list(GET page 3 headings)
    set(out ${VESTREL_MAN_OUT}/${language}/vestrel.1)
    add_custom_command(
      OUTPUT ${out}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${VESTREL_MAN_OUT}/${language}/home
      COMMAND ${CMAKE_COMMAND} -DVESTREL=$<TARGET_FILE:vestrel> -DOUT=${out}
              -DLOCALE=${locale} -DHOME=${VESTREL_MAN_OUT}/${language}/home "-DNAME=${name}"
              "-DHEADINGS=${headings}"
              -DVERSION=${PROJECT_VERSION} -DDATE=${VESTREL_RELEASE_DATE}
              -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/ManPage.cmake
      COMMAND ${VESTREL_GZIP} -9nf ${out}
      DEPENDS vestrel ${CMAKE_CURRENT_SOURCE_DIR}/cmake/ManPage.cmake
      COMMENT "Writing the ${language} manual page from --help"
      VERBATIM)
    list(APPEND VESTREL_MAN_PAGES ${out}.gz)
  endforeach()
  add_custom_target(vestrel_man ALL DEPENDS ${VESTREL_MAN_PAGES})
  install(FILES ${VESTREL_MAN_OUT}/en/vestrel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${VESTREL_MAN_OUT}/ru/vestrel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
endif()

# Installed straight onto a system (no DESTDIR staging for a package), the
# desktop's caches are refreshed so that the file type and the entry take
# effect at once. Package managers run these themselves.
install(CODE [[
  if("$ENV{DESTDIR}" STREQUAL "")
    find_program(VESTREL_UPDATE_MIME update-mime-database)
    if(VESTREL_UPDATE_MIME)
      execute_process(COMMAND ${VESTREL_UPDATE_MIME} "${CMAKE_INSTALL_PREFIX}/share/mime")
    endif()
    find_program(VESTREL_UPDATE_DESKTOP update-desktop-database)
    if(VESTREL_UPDATE_DESKTOP)
      execute_process(COMMAND ${VESTREL_UPDATE_DESKTOP} -q
                              "${CMAKE_INSTALL_PREFIX}/share/applications")
    endif()
    find_program(VESTREL_UPDATE_ICONS gtk-update-icon-cache)
    if(VESTREL_UPDATE_ICONS AND EXISTS "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/index.theme")
      execute_process(COMMAND ${VESTREL_UPDATE_ICONS} -q -t
                              "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor")
    endif()
  endif()
]])
