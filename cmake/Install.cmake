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
set(VESTREL_APP_ID org.example.vestrel)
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
