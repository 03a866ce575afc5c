# The programs look for share/tobrik beside themselves. Every preset shares one folder of baked art.
set(share ${PROJECT_BINARY_DIR}/share/tobrik)
set(baked ${PROJECT_BINARY_DIR}/../baked)
set(TOBRIK_PICTURE_CACHE "$ENV{TOBRIK_PICTURE_CACHE}" CACHE PATH "Where rendered SVGs are kept")
if(NOT TOBRIK_PICTURE_CACHE)
  set(TOBRIK_PICTURE_CACHE ${PROJECT_BINARY_DIR}/../pictures)
endif()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(GAME_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)

file(MAKE_DIRECTORY ${share} ${baked})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${share}/assets SYMBOLIC)
file(CREATE_LINK ${baked} ${share}/baked SYMBOLIC)
configure_file(${GAME_FONT} ${baked}/font.ttf COPYONLY)

set(icon ${PROJECT_SOURCE_DIR}/packaging/tobrik.svg)
add_custom_command(OUTPUT ${baked}/icon.png DEPENDS ${icon}
                   COMMAND ${RSVG_CONVERT} -w 128 -h 128 -o ${baked}/icon.png ${icon})

# Runs on every build; it only works on the folders that have changed.
add_custom_target(assets ALL DEPENDS ${baked}/icon.png
                  COMMAND bake ${PROJECT_SOURCE_DIR}/assets ${baked} ${TOBRIK_PICTURE_CACHE})

install(TARGETS tobrik)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets DESTINATION share/tobrik
        PATTERN *.svg EXCLUDE PATTERN source EXCLUDE)
install(DIRECTORY ${baked} DESTINATION share/tobrik)
install(FILES ${icon} DESTINATION share/icons/hicolor/scalable/apps)
# The desktop entry names the installed program by its full path, which is known only now.
set(entry ${PROJECT_BINARY_DIR}/tobrik.desktop)
install(CODE "
  file(READ \"${PROJECT_SOURCE_DIR}/packaging/tobrik.desktop\" text)
  string(REPLACE \"Exec=tobrik\" \"Exec=\\\"\${CMAKE_INSTALL_PREFIX}/bin/tobrik\\\"\" text \"\${text}\")
  file(WRITE \"${entry}\" \"\${text}\")
  file(INSTALL \"${entry}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")
")
install(FILES ${PROJECT_SOURCE_DIR}/CREDITS.md DESTINATION share/doc/tobrik)
# The font travels with the game, so its licence does too.
set(font_licence /usr/share/doc/fonts-quicksand/copyright)
if(EXISTS ${font_licence})
  install(FILES ${font_licence} DESTINATION share/doc/tobrik RENAME font-licence)
endif()
