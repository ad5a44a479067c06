set(STANDARD_HEADERS
    <algorithm> <array> <charconv> <cmath> <coroutine> <cstdint> <deque> <functional> <limits> <map> <memory> <numeric>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>)

# Compiles a target against the one precompiled header of the standard library.
function(ostrel_precompile target)
    if(target STREQUAL "platform")
        target_precompile_headers(platform PRIVATE ${STANDARD_HEADERS})
    else()
        target_precompile_headers(${target} REUSE_FROM platform)
    endif()
endfunction()

# Builds src/NAME as a library that links the given layers. Its include path holds a link to that folder alone.
# Components register themselves and nothing else may name them, so a layer is always linked whole. A main.cpp is
# left out: it is a program's, which links the layer.
function(ostrel_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(include_dir ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_dir})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${include_dir}/${name} SYMBOLIC)

    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${include_dir})
    target_link_libraries(${name} PUBLIC ${ARGN} INTERFACE $<FILTER:$<TARGET_OBJECTS:${name}>,EXCLUDE,gch$>)
    ostrel_precompile(${name})
endfunction()

# Builds a program from one main file and the libraries that it links. A layer's objects come through its interface, so
# the program links them through a library of its own, and never names a layer itself.
function(ostrel_program name source)
    add_library(${name}-main OBJECT ${source})
    target_link_libraries(${name}-main PUBLIC ${ARGN})
    add_executable(${name})
    target_link_libraries(${name} PRIVATE ${name}-main)
endfunction()
