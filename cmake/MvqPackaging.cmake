# Installing like any desktop program: both programs on the PATH, the menu
# entry, the icon theme sizes drawn from the logo, the AppStream metainfo,
# and a Debian package of the same through CPack.
include(GNUInstallDirs)

include(cmake/MvqVersion.cmake)
string(TIMESTAMP MVQ_RELEASE_DATE "%Y-%m-%d")

configure_file(packaging/app.desktop.in ${PROJECT_BINARY_DIR}/packaging/${MVQ_APP_ID}.desktop @ONLY)
configure_file(packaging/app.metainfo.xml.in ${PROJECT_BINARY_DIR}/packaging/${MVQ_APP_ID}.metainfo.xml @ONLY)

# The icons are drawn at build time by the tool that draws the sample logo,
# from the same strokes: no pictures to keep in step by hand, and every size
# drawn at its own resolution rather than scaled down.
set(_icons ${PROJECT_BINARY_DIR}/packaging/icons)
add_custom_command(
  OUTPUT ${_icons}/drawn.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${_icons}
  COMMAND $<TARGET_FILE:mvqcat> icon --out ${_icons}/hicolor --name ${MVQ_APP_ID}
  COMMAND ${CMAKE_COMMAND} -E touch ${_icons}/drawn.stamp
  DEPENDS mvqcat
  COMMENT "Drawing the application icons from the logo")
add_custom_target(mvq_icons ALL DEPENDS ${_icons}/drawn.stamp)

# What Debian asks of every package: the copyright in the machine-readable
# form, the changelog and the manual pages, compressed reproducibly (no name
# or time stamp in the gzip header).
set(_docs ${PROJECT_BINARY_DIR}/packaging/doc)
set(_compressed)
foreach(_pair "packaging/changelog=changelog.gz" "packaging/man/morvantique.1=morvantique.1.gz"
              "packaging/man/mvqcat.1=mvqcat.1.gz")
  string(REPLACE "=" ";" _pair "${_pair}")
  list(GET _pair 0 _in)
  list(GET _pair 1 _out)
  add_custom_command(
    OUTPUT ${_docs}/${_out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_docs}
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" gzip ${PROJECT_SOURCE_DIR}/${_in} ${_docs}/${_out}
    DEPENDS ${PROJECT_SOURCE_DIR}/${_in}
    VERBATIM)
  list(APPEND _compressed ${_docs}/${_out})
endforeach()
add_custom_target(mvq_package_docs ALL DEPENDS ${_compressed})

install(TARGETS morvantique mvqcat RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${_docs}/morvantique.1.gz ${_docs}/mvqcat.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/copyright ${_docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/morvantique)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${MVQ_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${MVQ_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${_icons}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvantique)
set(CPACK_PACKAGE_VERSION ${MVQ_PACKAGE_VERSION})
set(CPACK_PACKAGE_VENDOR "Morvantique Verlag")
set(CPACK_PACKAGE_CONTACT "Morvantique Verlag <katalog@morvantique-verlag.example>")
# Debian's form: a synopsis that does not start with the package's name, and
# description lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "offline catalogue of the Morvantique music publishing house")
set(CPACK_PACKAGE_DESCRIPTION
    "Browse and search the publisher's whole range offline: printed music,\nbooks, CDs, DVDs, strings and accessories. Read an item's details and\npicture, keep a shopping list and export a numbered order file to send\nto the publisher. English and German.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The programs in the package are stripped; the build folder keeps them with
# their debugging information for developers.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the programs link come from dpkg-shlibdeps; Qt's X11
# platform plugin, the fonts and Qt's German translation (the standard
# buttons in German mode) are loaded at run time, so they are named here. Recommended: the native Wayland plugin (X11 through XWayland works
# without it), the desktop's own folder dialog through the portal or GTK
# theme plugins, and the opener of the text viewer for help and order files.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-dejavu-core, fonts-dejavu-extra, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, qt6-xdgdesktopportal-platformtheme | qt6-gtk-platformtheme, xdg-utils")
include(CPack)
