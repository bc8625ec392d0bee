# The seam's sources for the system built for: a folder's posix_*.cpp are
# the POSIX side; on Windows they give way to the files of its windows/
# folder. Nothing else in the sources differs between systems. Apart from the
# system, the processor: a *_x86.cpp serves x86-64 (vector instructions
# chosen at run time) and its *_portable.cpp every other processor.
function(mvq_system_sources out dir)
  file(GLOB _sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    list(FILTER _sources EXCLUDE REGEX "_portable\\.cpp$")
  else()
    list(FILTER _sources EXCLUDE REGEX "_x86\\.cpp$")
  endif()
  if(WIN32)
    list(FILTER _sources EXCLUDE REGEX "/posix_[^/]*\\.cpp$")
    file(GLOB _windows CONFIGURE_DEPENDS ${dir}/windows/*.cpp)
    list(APPEND _sources ${_windows})
  endif()
  set(${out} ${_sources} PARENT_SCOPE)
endfunction()

# Every subsystem folder holds its core sources at the top and its Qt panels
# under panels/; globbing keeps the lists from drifting out of step.
function(mvq_core_library name dir)
  mvq_system_sources(_sources ${dir})
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# A library of Qt Widgets panels: every *.cpp of the folder, with moc. Extra
# arguments name files of the folder that belong to another library.
function(mvq_panel_library name dir)
  mvq_system_sources(_sources ${dir})
  foreach(_other IN LISTS ARGN)
    list(REMOVE_ITEM _sources ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${_other})
  endforeach()
  add_library(${name} STATIC ${_sources})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# One test executable per folder of tests/; every *_test.cpp in it belongs to it.
# Tests run on Qt's offscreen platform so that no window ever waits for a person.
# Tests of one system's side of the seam end in _posix_test.cpp or
# _windows_test.cpp. A cross build for Windows registers no tests with
# ctest: scripts/windows_test.sh runs the suites under Wine.
function(mvq_test_suite name dir)
  file(GLOB _sources CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  if(WIN32)
    list(FILTER _sources EXCLUDE REGEX "_posix_test\\.cpp$")
  else()
    list(FILTER _sources EXCLUDE REGEX "_windows_test\\.cpp$")
  endif()
  if(NOT _sources)
    return()
  endif()
  add_executable(${name} ${_sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE MVQ_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             MVQ_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(CMAKE_CROSSCOMPILING)
    return()
  endif()
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ENVIRONMENT_MODIFICATION "LC_ALL=set:C.UTF-8"
    DISCOVERY_TIMEOUT 60)
endfunction()
