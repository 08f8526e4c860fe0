# How the layers and tools are declared. Sources are found by glob: adding a file needs no edit here.

# A target whose only product is a precompiled header of the usual library headers, plus any given.
function(ember_precompiled_header name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt PkgConfig::SDL)
    target_precompile_headers(${name} PRIVATE <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory>
        <optional> <span> <string> <unordered_map> <vector> <fmt/core.h> <glm/vec2.hpp> <glm/geometric.hpp> ${ARGN})
endfunction()

# The library of src/<name>, linked to the libraries that follow.
function(ember_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(${name} PUBLIC src)
    target_link_libraries(${name} PUBLIC ${ARGN})
    if(name STREQUAL "engine" AND EMBERWAKE_SANITIZE)
        # Scenarios spend most of their time in the engine, so it alone is worth optimising.
        target_compile_options(engine PRIVATE -O1)
        ember_precompiled_header(engine_pch)
        target_compile_options(engine_pch PRIVATE -O1)
        target_precompile_headers(engine REUSE_FROM engine_pch)
    else()
        target_precompile_headers(${name} REUSE_FROM game_pch)
    endif()
endfunction()

# The program of the calling folder, linked to the libraries that follow. All but its main.cpp also
# makes the library <name>_lib, for the tests.
function(ember_tool name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name}_lib STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(${name}_lib PUBLIC ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name}_lib PUBLIC ${ARGN})
    target_precompile_headers(${name}_lib REUSE_FROM game_pch)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${name}_lib)
    add_dependencies(${name} assets)
endfunction()
