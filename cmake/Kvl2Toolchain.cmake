# The game's timed routines await temporaries whose closures own their captures. GCC 12 destroys such
# captures twice (a use-after-free at the routine's end), so the project builds with Clang. A GCC that
# is chosen anyway must compile the reproducer correctly, or the configuration stops here.
function(kvl2_check_coroutine_captures)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        return()
    endif()
    try_run(run_result compile_result
        ${CMAKE_BINARY_DIR}/coroutine-capture-check
        ${CMAKE_SOURCE_DIR}/cmake/checks/CoroutineCaptureCheck.cpp
        CMAKE_FLAGS "-DCMAKE_CXX_FLAGS=-std=c++20 -fsanitize=address"
        LINK_OPTIONS -fsanitize=address
        COMPILE_OUTPUT_VARIABLE compile_output
        RUN_OUTPUT_VARIABLE run_output)
    if(NOT compile_result OR NOT run_result EQUAL 0)
        message(FATAL_ERROR
            "${CMAKE_CXX_COMPILER} (GCC ${CMAKE_CXX_COMPILER_VERSION}) miscompiles co_await on a temporary "
            "whose closure owns its captures (checked with cmake/checks/CoroutineCaptureCheck.cpp). "
            "Build with Clang: -DCMAKE_CXX_COMPILER=clang++ (scripts/deps.sh installs it).")
    endif()
endfunction()
