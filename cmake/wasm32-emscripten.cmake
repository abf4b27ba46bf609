# Build for WebAssembly with Debian's emscripten, against the libraries scripts/sysroot-web.sh builds
# (GMP, MPFR, GoogleTest); the programs run under node through scripts/node-web.sh. The
# libraries' prefix is KOPLA_PREFIXO_WEB (cache variable or environment), by default
# build-sysroot-web, the clone's link into the libraries' cache. sysroot-web.sh also builds the
# libraries with this file, while the prefix is still being made (KOPLA_PREFIXO_EM_OBRA set).
if(NOT KOPLA_PREFIXO)
  if(DEFINED ENV{KOPLA_PREFIXO_EM_OBRA})
    set(KOPLA_PREFIXO "$ENV{KOPLA_PREFIXO_EM_OBRA}")
  elseif(KOPLA_PREFIXO_WEB)
    set(KOPLA_PREFIXO "${KOPLA_PREFIXO_WEB}")
  elseif(DEFINED ENV{KOPLA_PREFIXO_WEB})
    set(KOPLA_PREFIXO "$ENV{KOPLA_PREFIXO_WEB}")
  else()
    get_filename_component(KOPLA_PREFIXO "${CMAKE_CURRENT_LIST_DIR}/../build-sysroot-web" ABSOLUTE)
  endif()
  if(NOT DEFINED ENV{KOPLA_PREFIXO_EM_OBRA} AND NOT EXISTS "${KOPLA_PREFIXO}/lib/libmpfr.a")
    message(FATAL_ERROR "No web libraries at ${KOPLA_PREFIXO}: run scripts/sysroot-web.sh first")
  endif()
endif()
# try_compile projects read this file again without our cache.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KOPLA_PREFIXO)

# The prefix's compiler commands (made by sysroot-web.sh) run Debian's emcc with the settings it
# needs.
set(_kopla_em "${KOPLA_PREFIXO}/em")
set(CMAKE_C_COMPILER "${_kopla_em}/emcc")
set(CMAKE_CXX_COMPILER "${_kopla_em}/em++")
set(CMAKE_AR "${_kopla_em}/emar" CACHE FILEPATH "")
set(CMAKE_RANLIB "${_kopla_em}/emranlib" CACHE FILEPATH "")
set(ENV{EMSDK_PYTHON} /usr/bin/python3)
# Test discovery at build time and ctest run the programs under node (before emscripten's file,
# which would pick node itself).
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/node-web.sh")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Headers, libraries and CMake packages from emscripten's system root and the prefix; programs
# from the host.
list(APPEND CMAKE_FIND_ROOT_PATH "${KOPLA_PREFIXO}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} "${KOPLA_PREFIXO}/lib/pkgconfig")

# C++ exceptions are caught (the core and the tests use them).
string(APPEND CMAKE_CXX_FLAGS_INIT " -fexceptions")
set(CMAKE_CXX_STANDARD_LIBRARIES_INIT "-fexceptions -sDISABLE_EXCEPTION_CATCHING=0")
