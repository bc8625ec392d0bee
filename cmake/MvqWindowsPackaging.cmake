# The Windows program's own parts: the icon and the version information in
# morvantique.exe and mvqcat.exe. Gathering the libraries beside them, the
# setup program and the zip are scripts/windows_build.sh's work.
include(cmake/MvqVersion.cmake)

set(MVQ_PUBLISHER "Morvantique Verlag")
set(_win ${PROJECT_BINARY_DIR}/packaging/windows)

# The icon is drawn from the logo, as on Linux, by the tool built for the
# build machine (MVQ_HOST_MVQCAT, the way Qt's moc comes from the host), in
# the sizes Windows shows, and put into one .ico by ImageMagick.
set(MVQ_HOST_MVQCAT "" CACHE FILEPATH "mvqcat built for the build machine, to draw the icon")
find_program(MVQ_IMAGEMAGICK_CONVERT convert)
set(MVQ_WINDOWS_ICON ${_win}/morvantique.ico)
if(MVQ_HOST_MVQCAT AND MVQ_IMAGEMAGICK_CONVERT)
  set(_sizes 16 24 32 48 64 128 256)
  set(_pngs)
  foreach(_size IN LISTS _sizes)
    list(APPEND _pngs ${_win}/icons/hicolor/${_size}x${_size}/apps/morvantique.png)
  endforeach()
  add_custom_command(
    OUTPUT ${MVQ_WINDOWS_ICON}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${_win}/icons
    COMMAND ${MVQ_HOST_MVQCAT} icon --out ${_win}/icons/hicolor --name morvantique
    COMMAND ${MVQ_IMAGEMAGICK_CONVERT} ${_pngs} ${MVQ_WINDOWS_ICON}
    DEPENDS ${MVQ_HOST_MVQCAT}
    COMMENT "Drawing the Windows icon from the logo")
else()
  message(FATAL_ERROR "The Windows build draws its icon with MVQ_HOST_MVQCAT and ImageMagick's convert")
endif()

set(MVQ_WINDOWS_MANIFEST ${PROJECT_SOURCE_DIR}/packaging/windows/morvantique.manifest)
foreach(_program morvantique mvqcat mvqcat-render)
  set(MVQ_WINDOWS_NAME ${_program})
  if(_program STREQUAL "morvantique")
    set(MVQ_WINDOWS_DESCRIPTION "Morvantique Offline Catalogue")
  elseif(_program STREQUAL "mvqcat")
    set(MVQ_WINDOWS_DESCRIPTION "Morvantique Offline Catalogue - command-line tool")
  else()
    set(MVQ_WINDOWS_DESCRIPTION "Morvantique Offline Catalogue - command-line tool, drawing commands")
  endif()
  configure_file(packaging/windows/morvantique.rc.in ${_win}/${_program}.rc @ONLY)
  set_source_files_properties(${_win}/${_program}.rc PROPERTIES OBJECT_DEPENDS "${MVQ_WINDOWS_ICON}")
  target_sources(${_program} PRIVATE ${_win}/${_program}.rc)
endforeach()
add_custom_target(mvq_windows_icon DEPENDS ${MVQ_WINDOWS_ICON})
add_dependencies(morvantique mvq_windows_icon)
add_dependencies(mvqcat mvq_windows_icon)
add_dependencies(mvqcat-render mvq_windows_icon)

# For the setup script: the version as the programs write it.
file(WRITE ${_win}/version.txt "${MVQ_PACKAGE_VERSION}\n")
