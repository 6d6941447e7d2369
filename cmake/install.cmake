# `cmake --install BUILD --prefix PREFIX` gives a game that runs from any
# folder: PREFIX/bin/quorvel finds its content in PREFIX/share/quorvel/content
# (next to the binary's folder), and desktops find its entry and icon.
include(GNUInstallDirs)
install(TARGETS quorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The assembled content folder: its text sources are links into content/, so
# they are installed from there; what the build made is installed from the
# build's content folder, leaving out those links.
set(qv_content_dest ${CMAKE_INSTALL_DATADIR}/quorvel/content)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${qv_content_dest}
        PATTERN CMakeLists.txt EXCLUDE)
file(GLOB qv_content_sources RELATIVE ${PROJECT_SOURCE_DIR}/content ${PROJECT_SOURCE_DIR}/content/*)
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" qv_built_dir_regex "${QV_CONTENT_BUILD_DIR}")
list(JOIN qv_content_sources "|" qv_content_links)
install(DIRECTORY ${QV_CONTENT_BUILD_DIR}/ DESTINATION ${qv_content_dest}
        REGEX "^${qv_built_dir_regex}/(${qv_content_links})$" EXCLUDE)

# The desktop entry, and the icon as SVG and as a 256-pixel PNG (also when the
# content comes ready from another build and is not rendered here).
find_program(QV_RSVG rsvg-convert REQUIRED)
set(qv_icon_png ${PROJECT_BINARY_DIR}/desktop/quorvel.png)
add_custom_command(OUTPUT ${qv_icon_png}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/desktop
  COMMAND ${QV_RSVG} -w 256 -h 256 -o ${qv_icon_png} ${PROJECT_SOURCE_DIR}/cmake/desktop/quorvel.svg
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/desktop/quorvel.svg
  COMMENT "Desktop icon" VERBATIM)
add_custom_target(desktop_icon ALL DEPENDS ${qv_icon_png})
install(FILES ${PROJECT_SOURCE_DIR}/cmake/desktop/quorvel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/desktop/quorvel.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${qv_icon_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
