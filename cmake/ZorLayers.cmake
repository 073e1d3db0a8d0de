# zor_add_layer(<target> <folder> [PUBLIC libs...] [PRIVATE libs...] [SOURCES extra...])
#
# One static library per folder under src/. Sources are every .cpp under the folder. The target
# exports only its own folder as its include path: a staging root in the build tree holds one
# link, <root>/<folder> -> src/<folder>, so that sources write "engine/render/Mesh.h" and a target
# sees the headers of exactly the targets it links. A header of a layer that is not linked does
# not compile; scripts/check_layers.py keeps the link order itself one way.
function(zor_add_layer target folder)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE;SOURCES" ${ARGN})
    set(dir ${PROJECT_SOURCE_DIR}/src/${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    add_library(${target} STATIC ${sources} ${ARG_SOURCES})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${folder})
        file(CREATE_LINK ${dir} ${root}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE} zor_warnings)
    zor_precompile_system_headers(${target})
    set_property(GLOBAL APPEND PROPERTY ZOR_LAYER_TARGETS ${target})
endfunction()
