# `cmake --install <build> --prefix P`: the game as a Linux desktop program. The executable finds
# the assets relative to itself (P/bin/../share/blockblade/assets).
include(GNUInstallDirs)
install(TARGETS blockblade RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Tile pictures rendered for the map editor (scripts/tiled-images.sh) are not the game's.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/blockblade/assets
        PATTERN "*.png" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/dist/blockblade.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/blockblade.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 64 256)
  install(FILES ${CMAKE_SOURCE_DIR}/dist/icons/blockblade-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME blockblade.png)
endforeach()
