# Cross build for Windows x86-64 with Debian's MinGW-w64 (posix threads), against the libraries
# scripts/sysroot-windows.sh builds (Qt, GMP, MPFR, GoogleTest); the programs run under Wine
# through scripts/wine-windows.sh. The libraries' prefix is KOPLA_PREFIXO_WINDOWS (cache variable or
# environment), by default build-sysroot-windows, the clone's link into the libraries' cache.
# sysroot-windows.sh also builds the libraries with this file, while the prefix is still being made
# (KOPLA_PREFIXO_EM_OBRA set).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

if(NOT KOPLA_PREFIXO)
  if(DEFINED ENV{KOPLA_PREFIXO_EM_OBRA})
    set(KOPLA_PREFIXO "$ENV{KOPLA_PREFIXO_EM_OBRA}")
  elseif(DEFINED ENV{KOPLA_PREFIXO_WINDOWS})
    set(KOPLA_PREFIXO "$ENV{KOPLA_PREFIXO_WINDOWS}")
  else()
    get_filename_component(KOPLA_PREFIXO "${CMAKE_CURRENT_LIST_DIR}/../build-sysroot-windows" ABSOLUTE)
  endif()
  if(NOT DEFINED ENV{KOPLA_PREFIXO_EM_OBRA} AND NOT EXISTS "${KOPLA_PREFIXO}/lib/cmake/Qt6/Qt6Config.cmake")
    message(FATAL_ERROR "No Windows libraries at ${KOPLA_PREFIXO}: run scripts/sysroot-windows.sh first")
  endif()
endif()
# try_compile projects read this file again without our cache.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KOPLA_PREFIXO)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Headers, libraries and CMake packages from MinGW's own tree and the prefix; programs (moc, rcc,
# the validators) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${KOPLA_PREFIXO}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} "${KOPLA_PREFIXO}/lib/pkgconfig")

set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# Test discovery at build time and ctest run the Windows programs under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-windows.sh")
