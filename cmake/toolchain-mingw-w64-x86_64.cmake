# Cross-compiles for 64-bit Windows with MinGW-w64 from Debian or Ubuntu
# (packages g++-mingw-w64-x86-64-posix, binutils-mingw-w64-x86-64).
# Used to build Qt for Windows (scripts/windows/build-qt.sh) and Vestrel:
#   cmake -S . -B build-windows -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-w64-x86_64.cmake \
#     -DCMAKE_PREFIX_PATH=<Qt for Windows install prefix>
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw_triple x86_64-w64-mingw32)
# The posix thread model: the win32 one has no std::thread or std::mutex.
set(CMAKE_C_COMPILER ${_mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw_triple}-windres)

# Libraries, headers and CMake packages come from the MinGW sysroot, programs
# from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${_mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Prefixes outside the sysroot given in CMAKE_PREFIX_PATH (Qt built for
# Windows) are searched where they are instead of being re-rooted under it.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})

# The GCC, C++ and thread runtimes are linked in: a program needs no MinGW DLL
# beside it. (Qt's static_runtime feature alone leaves libgcc_s_seh-1.dll.)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)
