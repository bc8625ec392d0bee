# Runs a test suite with the fontconfig file CONF, which scripts/desktop_fonts.sh writes.
if(NOT EXISTS "${CONF}")
  message(FATAL_ERROR "${CONF} is missing: run scripts/desktop_fonts.sh on the build folder's desktop-fonts first")
endif()
set(ENV{FONTCONFIG_FILE} "${CONF}")
execute_process(COMMAND "${SUITE}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SUITE} failed with the desktop's fonts present (${result})")
endif()
