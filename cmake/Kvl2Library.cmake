# kvl2_library(NAME FOLDERS f1 f2 ...): a static library of every .cpp under src/<folder>/ (shared with
# KVL2_SHARED_LAYERS).
# A layer with no sources yet is an interface library, so its dependants link the same way.
function(kvl2_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS" ${ARGN})
    set(sources "")
    foreach(folder ${ARG_FOLDERS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(sources)
        if(KVL2_SHARED_LAYERS)
            add_library(${name} SHARED ${sources})
        else()
            add_library(${name} STATIC ${sources})
        endif()
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    endif()
endfunction()

# Links the game libraries whole into an executable, keeping static registrations alive (a shared library
# runs all of its own when it loads).
function(kvl2_link_whole target)
    foreach(lib kvl2_game kvl2_platform kvl2_engine)
        get_target_property(type ${lib} TYPE)
        if(type STREQUAL "STATIC_LIBRARY")
            # Linked once whole ahead of the normal link; members already pulled in are not pulled twice.
            # One SHELL: group per library: CMake de-duplicates single options, which would leave every
            # library after the first outside the --whole-archive pair.
            target_link_options(${target} PRIVATE
                                "SHELL:-Wl,--whole-archive $<TARGET_FILE:${lib}> -Wl,--no-whole-archive")
            add_dependencies(${target} ${lib})
        endif()
    endforeach()
endfunction()

# kvl2_link(NAME deps...): links a layer to the layers below it, whether it has sources yet or not.
function(kvl2_link name)
    get_target_property(type ${name} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_link_libraries(${name} INTERFACE ${ARGN})
    else()
        target_link_libraries(${name} PUBLIC ${ARGN})
    endif()
endfunction()
