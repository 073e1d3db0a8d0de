# Build speed without changing what is built:
# - ccache in front of the compilers when it is installed (its cache survives between builds of
#   the same machine; precompiled headers are safe with the sloppiness below);
# - the mold linker when it is installed (GCC 12 and clang take -fuse-ld=mold).
# ZOR_COMPILER_CACHE=OFF and ZOR_FAST_LINKER=OFF turn either off.
option(ZOR_COMPILER_CACHE "Compile through ccache when it is installed" ON)
option(ZOR_FAST_LINKER "Link with mold when it is installed" ON)

if(ZOR_COMPILER_CACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(ZOR_CCACHE ccache)
    if(ZOR_CCACHE)
        set(launcher ${CMAKE_COMMAND} -E env
            "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
            ${ZOR_CCACHE})
        set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
        set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
    endif()
endif()

if(ZOR_FAST_LINKER)
    find_program(ZOR_MOLD mold)
    if(ZOR_MOLD)
        add_link_options(-fuse-ld=mold)
    endif()
endif()
