# Writes the date of the build into OUT as three numbers, at every build
# (not only when CMake configures). The file is rewritten only when the date
# changed, so that a build on the same day compiles nothing again.
# SOURCE_DATE_EPOCH, when set, gives a reproducible date.
string(TIMESTAMP year "%Y")
string(TIMESTAMP month "%m")
string(TIMESTAMP day "%d")
# Without leading zeros: "08" would be no number in C++.
math(EXPR month "${month} + 0")
math(EXPR day "${day} + 0")
set(text "#pragma once\n// The date of the build, written at every build.\n#define MVQ_BUILD_YEAR ${year}\n#define MVQ_BUILD_MONTH ${month}\n#define MVQ_BUILD_DAY ${day}\n")
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
