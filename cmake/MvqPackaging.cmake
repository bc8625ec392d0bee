# Installing like any desktop program: both programs on the PATH, the menu
# entry, the icon theme sizes drawn from the logo, the AppStream metainfo,
# and a Debian package of the same through CPack. The Debian source package
# (debian/) is the one home of what both packages say: the changelog, the
# copyright, the relations to other packages and the description.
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
foreach(_pair "debian/changelog=changelog.gz" "packaging/man/morvantique.1=morvantique.1.gz"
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
# mvqcat runs it for the commands that draw; no one else does.
install(TARGETS mvqcat-render RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/morvantique)
install(FILES ${_docs}/morvantique.1.gz ${_docs}/mvqcat.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES debian/copyright ${_docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/morvantique)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${MVQ_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${MVQ_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${_icons}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# A field of debian/control's binary package, continuation lines joined;
# Debian's substitution variables (${shlibs:Depends}) are left out.
file(READ ${PROJECT_SOURCE_DIR}/debian/control _control)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/debian/control)
function(mvq_control_field field out)
  string(REGEX MATCH "\n${field}:[^\n]*(\n[ \t][^\n]*)*" _value "${_control}")
  string(REGEX REPLACE "^\n${field}:[ \t]*" "" _value "${_value}")
  string(REGEX REPLACE "\\$\\{[^}]+\\},?" "" _value "${_value}")
  string(REGEX REPLACE "[ \t]*\n[ \t]*" " " _value "${_value}")
  string(REGEX REPLACE "^[ ,]+|[ ,]+$" "" _value "${_value}")
  set(${out} "${_value}" PARENT_SCOPE)
endfunction()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvantique)
set(CPACK_PACKAGE_VERSION ${MVQ_PACKAGE_VERSION})
set(CPACK_PACKAGE_VENDOR "Morvantique Verlag")
mvq_control_field(Maintainer CPACK_PACKAGE_CONTACT)
mvq_control_field(Section CPACK_DEBIAN_PACKAGE_SECTION)
mvq_control_field(Homepage CPACK_DEBIAN_PACKAGE_HOMEPAGE)
# The synopsis, then the long description's lines as they stand.
string(REGEX MATCH "\nDescription:[^\n]*(\n [^\n]*)*" _description "${_control}")
string(REGEX REPLACE "^\nDescription: ([^\n]*)\n " "\\1;" _description "${_description}")
string(REPLACE "\n " "\n" _description "${_description}")
list(GET _description 0 CPACK_PACKAGE_DESCRIPTION_SUMMARY)
list(GET _description 1 CPACK_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The programs in the package are stripped; the build folder keeps them as
# its build type made them.
set(CPACK_STRIP_FILES ON)
# The libraries the programs link come from dpkg-shlibdeps; what they load
# at run time (Qt's X11 platform plugin, the fonts, Qt's German translation
# of the standard buttons) and what they recommend come from debian/control.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
mvq_control_field(Depends CPACK_DEBIAN_PACKAGE_DEPENDS)
mvq_control_field(Recommends CPACK_DEBIAN_PACKAGE_RECOMMENDS)
include(CPack)
