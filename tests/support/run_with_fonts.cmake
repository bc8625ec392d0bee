# Runs a test suite with the fontconfig file CONF, which the desktop_fonts
# fixture (scripts/desktop_fonts.sh) writes; where it could not have the
# fonts, it wrote the reason beside CONF, and the suite is skipped with it.
get_filename_component(_dir "${CONF}" DIRECTORY)
if(NOT EXISTS "${CONF}")
  if(EXISTS "${_dir}/skipped.txt")
    file(READ "${_dir}/skipped.txt" _reason)
    string(STRIP "${_reason}" _reason)
    message("Skipped: no desktop fonts: ${_reason}")
    return()
  endif()
  message(FATAL_ERROR "${CONF} is missing: the desktop_fonts fixture did not run (scripts/desktop_fonts.sh)")
endif()
set(ENV{FONTCONFIG_FILE} "${CONF}")
execute_process(COMMAND "${SUITE}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SUITE} failed with the desktop's fonts present (${result})")
endif()
