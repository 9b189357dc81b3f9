# Helpers that turn a folder into a target. Sources are globbed, so adding a file needs no CMake edit.

# tl_layer(NAME target DIR folder-under-src [PUBLIC libs...] [PRIVATE libs...])
# A layer library holds every .cpp below its folder, except the programs' entry points (main.cpp). It is a shared
# library where TL_SHARED_LAYERS is on, and a static one otherwise.
function(tl_layer)
    cmake_parse_arguments(ARG "" "NAME;DIR" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${ARG_DIR}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        # A layer that has no code yet still takes part in the graph.
        add_library(${ARG_NAME} INTERFACE)
        target_include_directories(${ARG_NAME} INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
        target_link_libraries(${ARG_NAME} INTERFACE ${ARG_PUBLIC})
        return()
    endif()
    if(TL_SHARED_LAYERS)
        add_library(${ARG_NAME} SHARED ${sources})
    else()
        add_library(${ARG_NAME} STATIC ${sources})
    endif()
    target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
    target_compile_options(${ARG_NAME} PRIVATE ${TL_WARNINGS})
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    if(CMAKE_BUILD_TYPE STREQUAL "Release")
        set_target_properties(${ARG_NAME} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
endfunction()

# tl_program(NAME program SOURCES files... LIBS libs...)
function(tl_program)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_compile_options(${ARG_NAME} PRIVATE ${TL_WARNINGS})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS})
endfunction()

# tl_test_area(NAME area LIBS libs... [LABELS labels...])
# One test program per folder of tests/: every .cpp directly inside it. It is one CTest test, labelled with the
# area's name and the given labels, so that `./test LABEL` picks it; `build/dev/bin/test_AREA --gtest_filter=...`
# runs single cases.
# How many of a parallel run's test slots a played test takes: two games, each a main thread and two threads of the
# software renderer, with their displays and the backend. Alone on four cores such a test keeps nearly three of
# them busy and its games' main threads still wait now and then for one. Counted as three, five of them at once beside
# the rest of a run left their games' main threads waiting for a core longer than they ran.
set(TL_PLAYED_TEST_PROCESSORS 4)

# How long the tests that run longest take, by name (tests/TestCosts.cmake): a parallel run starts the test of the
# highest COST first. A build tree that has not timed its tests yet, such as a fresh clone's, would otherwise start
# them in the order of their folders and end on a tail of the long scenarios of the last ones beside idle cores; a
# played test, which waits for its slots to be free at once, would start only once the short tests are through.
# Once a run has timed them, ctest orders them by its own times.
include(${CMAKE_SOURCE_DIR}/tests/TestCosts.cmake)

# tl_test_costs()
# Gives each test of the current folder that the table names its cost. `tl_test_area` has it called once the
# folder's CMakeLists.txt is through, so that the tests registered after the area's own get theirs too.
function(tl_test_costs)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test ${tests})
        list(FIND TL_TEST_COSTS ${test} index)
        if(index GREATER_EQUAL 0)
            math(EXPR index "${index} + 1")
            list(GET TL_TEST_COSTS ${index} seconds)
            set_tests_properties(${test} PROPERTIES COST ${seconds})
        endif()
    endforeach()
endfunction()

function(tl_test_area)
    cmake_parse_arguments(ARG "" "NAME" "LIBS;LABELS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(target test_${ARG_NAME})
    add_executable(${target} ${sources})
    target_compile_options(${target} PRIVATE ${TL_WARNINGS})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} tl_test_support GTest::gtest GTest::gmock)
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(${target} PROPERTIES LABELS "${ARG_NAME};${ARG_LABELS}" TIMEOUT 600)
    # A played test runs whole game programs beside the backend: a parallel run counts it as several tests, so that
    # it does not start so many at once that their frames starve and their waits run out.
    if("played" IN_LIST ARG_LABELS)
        set_tests_properties(${target} PROPERTIES PROCESSORS ${TL_PLAYED_TEST_PROCESSORS})
    endif()
    cmake_language(DEFER GET_CALL tl_test_costs pending)
    if(NOT pending)
        cmake_language(DEFER ID tl_test_costs CALL tl_test_costs)
    endif()
endfunction()
