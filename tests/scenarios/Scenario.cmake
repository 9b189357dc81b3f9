# A scenario area: the whole client in its own process against the real backend program (tests/scenarios).
function(tl_scenario_area)
    cmake_parse_arguments(ARG "" "NAME" "LABELS" ${ARGN})
    tl_test_area(NAME ${ARG_NAME} LIBS tl_client tl_platform SDL2::SDL2 PkgConfig::TL_HTTPLIB
                 nlohmann_json::nlohmann_json SQLite::SQLite3 LABELS ${ARG_LABELS})
    target_sources(test_${ARG_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests/scenarios/ProgramWorld.cpp
                                            ${CMAKE_SOURCE_DIR}/tests/scenarios/ScenarioSteps.cpp
                                            ${CMAKE_SOURCE_DIR}/tests/backend/BackendProcess.cpp)
    add_dependencies(test_${ARG_NAME} tessaloom-backend)
    # A whole client a turn at a time, under the sanitizers too, takes its time.
    set_tests_properties(test_${ARG_NAME} PROPERTIES TIMEOUT 1800)
endfunction()
