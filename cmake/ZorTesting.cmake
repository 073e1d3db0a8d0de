# zor_add_tests(<name> SOURCES ... LIBS ... [THREADED])
# One GoogleTest binary, registered with ctest test by test. THREADED marks the
# binary for the thread-sanitizer run of CI (ctest -L threaded).
function(zor_add_tests name)
    cmake_parse_arguments(ARG "THREADED" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} zor_warnings GTest::gtest GTest::gmock GTest::gtest_main)
    set(labels unit)
    if(ARG_THREADED)
        list(APPEND labels threaded)
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES LABELS "${labels}" TIMEOUT 300
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

if(ZOR_BUILD_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()
