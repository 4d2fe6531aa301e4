# The target `assets` bakes the pictures and fonts into data/. It runs in every build: the baker
# knows by content, better than file dates could, what has changed.
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/../tools/bake ${CMAKE_BINARY_DIR}/tools/bake)

add_custom_target(assets ALL
    COMMAND quarnith-bake ${CMAKE_BINARY_DIR}/data
    COMMENT "Baking the art"
    VERBATIM)
