set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Designated initialisers that leave members at their defaults are idiomatic here.
add_compile_options(-Wall -Wextra -Werror -Wnon-virtual-dtor -Wno-missing-field-initializers -pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # ccache reads g++'s precompiled headers only through this. g++ 12 reports the warnings after it inside
    # std::string and std::vector where nothing is wrong.
    add_compile_options(-fpch-preprocess -Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
else()
    # libstdc++ 12's stable_sort calls its own deprecated get_temporary_buffer, which clang reports; g++ still warns
    # of deprecated names in this code.
    add_compile_options(-Wno-deprecated-declarations)
endif()
# Vectors and rotations start as zero and identity. That gives them copy constructors, which is no reason to warn.
add_compile_options(-Wno-range-loop-construct)
add_compile_definitions(GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS FMT_SHARED)
add_link_options(-fuse-ld=mold -pthread)
include_directories(${PROJECT_SOURCE_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/cached-compile)
endif()

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
link_libraries(fmt::fmt)
