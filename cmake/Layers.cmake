# Layers are object libraries, because classes register themselves by name and a static library would drop those
# that only content refers to.

# A target that does nothing but hold a precompiled header for others to reuse.
function(varnel_precompiled_header name)
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

varnel_precompiled_header(StandardHeaders <cmake/StandardHeaders.h>)
varnel_precompiled_header(EngineHeaders <cmake/EngineHeaders.h>)

# Makes the current folder a layer named after its path, such as Engine.Scene.
#   USES      the layers it may include (theirs come along)
#   PACKAGES  pkg-config modules that only its own sources see
#   LIBRARIES plain libraries to link
#   HEADERS   the precompiled header, EngineHeaders by default
function(varnel_layer)
    cmake_parse_arguments(ARG "" "HEADERS" "USES;PACKAGES;LIBRARIES" ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "." name ${folder})
    if(NOT ARG_HEADERS)
        set(ARG_HEADERS EngineHeaders)
    endif()

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} OBJECT ${sources})
    target_precompile_headers(${name} REUSE_FROM ${ARG_HEADERS})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    foreach(package IN LISTS ARG_PACKAGES)
        pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        target_link_libraries(${name} PRIVATE PkgConfig::${package})
    endforeach()
    set_property(TARGET ${name} PROPERTY VARNEL_USES ${ARG_USES})
    set_property(GLOBAL APPEND PROPERTY VARNEL_LAYERS ${name})
endfunction()

function(varnel_add_subfolders parent)
    file(GLOB lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        get_filename_component(folder ${list} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Links every layer whose name matches `pattern` into a program.
function(varnel_link_layers program pattern)
    get_property(layers GLOBAL PROPERTY VARNEL_LAYERS)
    list(FILTER layers INCLUDE REGEX ${pattern})
    target_link_libraries(${program} PRIVATE ${layers})
endfunction()

# Writes each layer's declared uses to layers.txt, which .ci/check-layers holds the #include lines against.
function(varnel_write_layer_table)
    get_property(layers GLOBAL PROPERTY VARNEL_LAYERS)
    foreach(layer IN LISTS layers)
        get_property(uses TARGET ${layer} PROPERTY VARNEL_USES)
        list(JOIN uses " " uses)
        string(APPEND table "${layer} ${uses}\n")
    endforeach()
    file(WRITE ${CMAKE_BINARY_DIR}/layers.txt ${table})
endfunction()
