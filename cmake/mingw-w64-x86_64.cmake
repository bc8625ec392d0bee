# Cross build for 64-bit Windows with Debian's mingw-w64 compilers. The
# POSIX-thread variant, because the catalogue loader uses std::thread and
# std::mutex, which the win32-thread variant of libstdc++ does not have.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MVQ_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MVQ_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MVQ_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MVQ_MINGW_TRIPLE}-windres)

# Libraries and headers come from the mingw sysroot and from the folder the
# dependencies were built into (scripts/windows_deps.sh); programs (moc, rcc,
# uic, the host's tools) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${MVQ_MINGW_TRIPLE})
if(DEFINED ENV{MVQ_WINDOWS_DEPS})
  list(APPEND CMAKE_FIND_ROOT_PATH $ENV{MVQ_WINDOWS_DEPS})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
