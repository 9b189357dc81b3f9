# Compiler, linker and cache settings shared by every target.

find_program(TL_CCACHE ccache)
if(TL_CCACHE)
    # One cache serves every checkout: paths are made relative to the source root.
    set(TL_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=true
                    CCACHE_SLOPPINESS=pch_defines,time_macros ${TL_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${TL_LAUNCHER})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${TL_LAUNCHER})
endif()

find_program(TL_MOLD mold)
if(TL_MOLD)
    # Compressed debug sections keep each of the many test programs at about half its size on disk.
    add_link_options(-fuse-ld=mold -Wl,--compress-debug-sections=zlib)
endif()

add_compile_options(-fwrapv -ffp-contract=off -fno-fast-math)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    # A function a section, so that the game's link can lay the functions that its start and the lobby run side by
    # side (src/client/CMakeLists.txt).
    add_compile_options(-ffunction-sections)
endif()
if(TL_RECORD_FUNCTIONS)
    # Every function calls the recorder as it starts (benchmarks/functions). GLM's small inline maths are left out,
    # so that the recording game still plays at a usable speed.
    add_compile_options(-finstrument-functions -finstrument-functions-exclude-file-list=/glm/)
endif()
set(TL_WARNINGS -Wall -Wextra -Werror -Wno-unused-parameter -Wnon-virtual-dtor -Woverloaded-virtual)

if(TL_SANITIZE)
    # The sanitizers' instrumentation makes GCC report uninitialised reads that cannot happen.
    list(APPEND TL_WARNINGS -Wno-maybe-uninitialized)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(TL_FUZZ)
    # GCC builds hold the warnings line; clang's extra warnings must not stop the fuzzers from building.
    list(REMOVE_ITEM TL_WARNINGS -Werror)
    # Undefined behaviour stops the target as a crash does, so that the input is kept and the run fails.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
