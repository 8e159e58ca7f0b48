set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The build tree has the shape of an installation, so the game finds its resources the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(ORVALIN_RESOURCES ${PROJECT_BINARY_DIR}/share/orvalin)
set(ORVALIN_ASSETS ${PROJECT_SOURCE_DIR}/assets)

# No fused multiply-add: the same seed and inputs must give the same game on every processor.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 reports overlaps inside std::string's own concatenation when it optimises.
    add_compile_options(-Wno-restrict)
endif()
if(ORVALIN_WERROR)
    add_compile_options(-Werror)
endif()
if(ORVALIN_SANITIZE)
    add_compile_options(-fsanitize=${ORVALIN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    # The instrumented code makes GCC see uninitialised values inside the standard library.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_link_options(-fsanitize=${ORVALIN_SANITIZE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        # Clang 14 can't assemble a coroutine with this check.
        add_compile_options(-fno-sanitize=function)
    endif()
endif()
if(ORVALIN_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
