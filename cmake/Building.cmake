# How every target of the project is compiled.

find_program(CCACHE ccache)
if(CCACHE)
    # Huge pages take a third off the compiler's time; the rest lets ccache work with precompiled
    # headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env GLIBC_TUNABLES=glibc.malloc.hugetlb=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers
                    $<$<BOOL:${ZEVA_WARNINGS_AS_ERRORS}>:-Werror>)

# Sets `variable` to the files below the current folder that match the patterns.
function(zeva_files variable)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()
