# Cross build for arm64 (Debian 12 arm64, e.g. Raspberry Pi OS) against a sysroot made by
# scripts/sysroot-arm64.sh; the test programs run under qemu-user through scripts/qemu-arm64.sh.
# The sysroot is KOPLA_SYSROOT (cache variable or environment), by default build-sysroot-arm64/sysroot.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

if(NOT KOPLA_SYSROOT)
  if(DEFINED ENV{KOPLA_SYSROOT})
    set(KOPLA_SYSROOT "$ENV{KOPLA_SYSROOT}")
  else()
    get_filename_component(KOPLA_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../build-sysroot-arm64/sysroot" ABSOLUTE)
  endif()
endif()
if(NOT EXISTS "${KOPLA_SYSROOT}/usr/lib/aarch64-linux-gnu")
  message(FATAL_ERROR "No arm64 sysroot at ${KOPLA_SYSROOT}: run scripts/sysroot-arm64.sh first")
endif()
# try_compile projects read this file again without our cache.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KOPLA_SYSROOT)

set(CMAKE_SYSROOT "${KOPLA_SYSROOT}")
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Headers, libraries and CMake packages from the sysroot; programs (validators, moc) from the host.
set(CMAKE_FIND_ROOT_PATH "${KOPLA_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_LIBDIR}
    "${KOPLA_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${KOPLA_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${KOPLA_SYSROOT}")

# Qt's build tools (moc, rcc) are the host's amd64 ones.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# Test discovery at build time and ctest run the arm64 programs through qemu-user.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/qemu-arm64.sh;${KOPLA_SYSROOT}")
