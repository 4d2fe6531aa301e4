# The target `guide` writes the guide pages to guide/. It runs in every build and photographs only
# the rooms whose art has changed.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

add_custom_target(guide ALL
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/../tools/guide/make_guide.py
            ${CMAKE_BINARY_DIR}
            --baker $<TARGET_FILE:quarnith-bake> --drive $<TARGET_FILE:quarnith-drive>
    COMMENT "Writing the guide"
    VERBATIM)
add_dependencies(guide assets sounds quarnith-bake quarnith-drive)
