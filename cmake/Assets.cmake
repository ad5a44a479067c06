# Pictures and sounds do not depend on the preset, so all builds share one folder of them.
set(assets_dir ${PROJECT_SOURCE_DIR}/build/assets)
file(MAKE_DIRECTORY ${assets_dir})

# The programs look for these two beside their own folder.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/resources ${PROJECT_BINARY_DIR}/resources SYMBOLIC)
file(CREATE_LINK ${assets_dir} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/*)
list(FILTER art_sources EXCLUDE REGEX "__pycache__")
add_custom_command(
    OUTPUT ${assets_dir}/.built
    COMMAND python3 -B art/build.py ${assets_dir}
    COMMAND python3 -B art/sound/build.py ${assets_dir}
    COMMAND ${CMAKE_COMMAND} -E touch ${assets_dir}/.built
    DEPENDS ${art_sources}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Making pictures and sounds"
    USES_TERMINAL)
add_custom_target(assets ALL DEPENDS ${assets_dir}/.built)
