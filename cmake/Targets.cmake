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
