# A scenario area: the whole client in its own process against the real backend program (tests/scenarios).
function(tl_scenario_area)
    cmake_parse_arguments(ARG "" "NAME" "LABELS" ${ARGN})
    tl_test_area(NAME ${ARG_NAME} LIBS tl_client tl_platform SDL2::SDL2 PkgConfig::TL_HTTPLIB
                 nlohmann_json::nlohmann_json SQLite::SQLite3 LABELS ${ARG_LABELS})
    target_sources(test_${ARG_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests/scenarios/ProgramWorld.cpp
                                            ${CMAKE_SOURCE_DIR}/tests/scenarios/ScenarioSteps.cpp
                                            ${CMAKE_SOURCE_DIR}/tests/scenarios/ScenarioPopups.cpp
                                            ${CMAKE_SOURCE_DIR}/tests/backend/BackendProcess.cpp)
    add_dependencies(test_${ARG_NAME} tessaloom-backend)
    # A whole client a turn at a time, under the sanitizers too, takes its time.
    set_tests_properties(test_${ARG_NAME} PROPERTIES TIMEOUT 1800)
endfunction()

# A scenario area whose story is pictured at both reference sizes: it plays once a size, each a whole run with a
# stage of that size from the start, as a player's game takes `--size` (test_NAME at 1024x768, test_NAME_1920x1080
# at 1920x1080).
function(tl_scenario_area_at_both_sizes)
    cmake_parse_arguments(ARG "" "NAME" "LABELS" ${ARGN})
    tl_scenario_area(NAME ${ARG_NAME} LABELS ${ARG_LABELS})
    set(target test_${ARG_NAME})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "TL_STAGE_SIZE=1024x768")
    add_test(NAME ${target}_1920x1080 COMMAND ${target} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(${target}_1920x1080 PROPERTIES LABELS "${ARG_NAME};${ARG_LABELS}" TIMEOUT 1800
                         ENVIRONMENT "TL_STAGE_SIZE=1920x1080")
endfunction()
