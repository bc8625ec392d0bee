# The package version reads like the start panel's caption: v1.00 - 001
# gives 1.00.001 (MVQ_PACKAGE_VERSION), for every package and installer.
string(LENGTH "${PROJECT_VERSION_MINOR}" _minor_digits)
set(_minor "${PROJECT_VERSION_MINOR}")
if(_minor_digits LESS 2)
  set(_minor "0${_minor}")
endif()
string(LENGTH "${MVQ_REVISION}" _revision_digits)
set(_revision "${MVQ_REVISION}")
while(_revision_digits LESS 3)
  set(_revision "0${_revision}")
  math(EXPR _revision_digits "${_revision_digits} + 1")
endwhile()
set(MVQ_PACKAGE_VERSION "${PROJECT_VERSION_MAJOR}.${_minor}.${_revision}")
