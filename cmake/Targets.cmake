# orvalin_library(<name> <folder> [PUBLIC <libs>...] [PRIVATE <libs>...])
# One static library, orvalin_<name>, of every source below the folder except main.cpp.
function(orvalin_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        file(CONFIGURE OUTPUT empty.cpp CONTENT "")
        set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    endif()
    add_library(orvalin_${name} STATIC ${sources})
    target_include_directories(orvalin_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(orvalin_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# Every step that writes packaged resources adds itself to this target.
add_custom_target(resources ALL)

# orvalin_packer(<name> OUTPUTS <resources that it always writes>... INPUTS <patterns below assets/>...)
# Builds orvalin-pack-<name> from content/<name>, and runs it as the target <name> whenever an input changes.
function(orvalin_packer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OUTPUTS;INPUTS")
    add_executable(orvalin-pack-${name} content/${name}/main.cpp)
    target_link_libraries(orvalin-pack-${name} PRIVATE orvalin_content_${name})

    list(TRANSFORM arg_OUTPUTS PREPEND ${ORVALIN_RESOURCES}/)
    list(TRANSFORM arg_INPUTS PREPEND ${ORVALIN_ASSETS}/)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${arg_INPUTS})
    # The list is an input too, so that removing a file packs again.
    file(CONFIGURE OUTPUT ${name}-inputs.txt CONTENT "${inputs}")
    add_custom_command(
        OUTPUT ${arg_OUTPUTS}
        COMMAND orvalin-pack-${name} ${ORVALIN_ASSETS} ${ORVALIN_RESOURCES}
        DEPENDS orvalin-pack-${name} ${inputs} ${CMAKE_CURRENT_BINARY_DIR}/${name}-inputs.txt
        COMMENT "Packing the ${name}")
    add_custom_target(${name} DEPENDS ${arg_OUTPUTS})
    add_dependencies(resources ${name})
endfunction()
