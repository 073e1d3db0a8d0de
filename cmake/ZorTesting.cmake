# zor_add_tests(<name> SOURCES ... LIBS ... [THREADED])
# One GoogleTest binary, registered with ctest test by test, labelled "unit". THREADED labels
# it "threaded" instead, for the thread-sanitizer run of CI (ctest -L threaded).
# ZOR_THREADED_TESTS_ONLY registers only the THREADED binaries with ctest (the thread-sanitizer
# build); the target zor_threaded_tests builds them with what they need and nothing else.
option(ZOR_THREADED_TESTS_ONLY "Define only the THREADED test binaries" OFF)

# Sanitizer trees compile the test files themselves at -O0: they are half of what such a tree
# compiles and most of its compile time goes into optimising instrumented gtest and binding
# templates, while the code under test (the libraries) stays at the tree's -O1. The precompiled
# header is made with the same level, or GCC would not take it.
function(zor_test_optimisation target)
    if(ZOR_SANITIZE)
        target_compile_options(${target} PRIVATE -O0)
    endif()
endfunction()

function(zor_add_tests name)
    cmake_parse_arguments(ARG "THREADED" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} zor_test_support zor_warnings GTest::gtest GTest::gmock GTest::gtest_main)
    # GoogleTest's headers are most of what every test file parses: one precompiled copy for all.
    target_precompile_headers(${name} REUSE_FROM zor_test_pch)
    zor_test_optimisation(${name})
    if(ARG_THREADED)
        set_property(GLOBAL APPEND PROPERTY ZOR_THREADED_TEST_TARGETS ${name})
    elseif(ZOR_THREADED_TESTS_ONLY)
        return()
    endif()
    # One label only: gtest_discover_tests flattens a list of labels into its generated
    # set_tests_properties call, where a second label would be read as a property name.
    set(label unit)
    if(ARG_THREADED)
        set(label threaded)
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES LABELS ${label} TIMEOUT 300
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

if(ZOR_BUILD_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
    add_library(zor_test_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/TestPch.cpp)
    target_link_libraries(zor_test_pch PRIVATE zor_warnings GTest::gtest GTest::gmock)
    target_precompile_headers(zor_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h> <string> <vector> <memory>
                                                   <functional>)
    zor_test_optimisation(zor_test_pch)
endif()
