# Installing Vinterkort as a desktop game (cmake --install), its Debian package (cpack -G DEB
# from the build directory) and, with -DVK_FUZZ=ON, the fuzz targets.
#
# Layout under the prefix: bin/vinterkort; share/applications/vinterkort.desktop; the icons in
# share/icons/hicolor; share/metainfo for software centres; the man page in share/man/man6.
# Every picture is compiled into the program. At run time it links SDL2, SDL2_ttf and fontconfig,
# and draws players' names in scripts its own font lacks with the Noto fonts, when installed.

option(VK_FUZZ "Build the libFuzzer targets in fuzz/ (clang only)" OFF)
if(VK_FUZZ)
  add_subdirectory(fuzz)
endif()

set(VK_APP_ID io.github.vinterkort.Vinterkort)
set(VK_ICON_SIZES 16 22 24 32 48 64 128 256 512)

# bin rather than Debian's games directory: the desktop entry's plain Exec=vinterkort then
# finds the game on every distribution's PATH, and the package and cmake --install agree.
install(TARGETS vinterkort RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/vinterkort.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${VK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${VK_ICON_SIZES})
  install(FILES assets/icons/vinterkort_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME vinterkort.png)
endforeach()
install(FILES assets/icons/vinterkort.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The man page goes in compressed, as Debian wants it; -n keeps the bytes free of time stamps.
set(VK_MAN_GZ ${CMAKE_BINARY_DIR}/vinterkort.6.gz)
add_custom_command(OUTPUT ${VK_MAN_GZ}
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/data/vinterkort.6 > ${VK_MAN_GZ}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/vinterkort.6 VERBATIM)
add_custom_target(vk_manpage ALL DEPENDS ${VK_MAN_GZ})
install(FILES ${VK_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The Debian package: cpack -G DEB in the build directory. Its library dependencies are worked
# out by dpkg-shlibdeps (package dpkg-dev) from what the binary links.
set(CPACK_PACKAGE_NAME vinterkort)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vinterkort team")
set(CPACK_PACKAGE_CONTACT "Vinterkort team <vinterkort@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Christmas arcade game: help the penguin Pibbo thaw 50 frozen cards")
set(CPACK_PACKAGE_DESCRIPTION
"Vinterkort is a Christmas arcade game. The penguin Pibbo walks along the edge
of the uncovered area and draws lines into the frost that covers a Christmas
card; every closed region without a snowstorm in it thaws. Snowstorms, sparks
and a burning fuse make it harder on each of the 50 levels. The ten best
scores are kept, and the game speaks 32 languages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vinterkort team <vinterkort@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/vinterkort/vinterkort)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window title is written through libX11, opened at run time, so the linker cannot see it.
# The Noto fonts are found through fontconfig for names in other scripts; without them such
# names show as "?", so they are recommended rather than required.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libx11-6, fonts-noto-core, fonts-noto-cjk")
set(CPACK_GENERATOR DEB)
include(CPack)
