# Random keys on both windows from fixed seeds: a few seeds in the test command, many in the
# separate target random_keys_long.
file(GLOB ZARUKUSU_RANDOM_KEYS_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(random_keys_tests ${CMAKE_CURRENT_SOURCE_DIR}/support/ui_test_main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/ui_fixture.cpp ${ZARUKUSU_RANDOM_KEYS_SOURCES})
target_include_directories(random_keys_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(random_keys_tests PRIVATE zarukusu_ui zarukusu_gui_driver GTest::gtest)
gtest_discover_tests(random_keys_tests DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

set(ZARUKUSU_RANDOM_LONG_SEEDS "1000-1199" CACHE STRING "Seeds of the random_keys_long target")
set(ZARUKUSU_RANDOM_LONG_KEYS "5000" CACHE STRING "Keys per seed of the random_keys_long target")
add_custom_target(random_keys_long
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
    ZARUKUSU_RANDOM_SEEDS=${ZARUKUSU_RANDOM_LONG_SEEDS}
    ZARUKUSU_RANDOM_KEYS=${ZARUKUSU_RANDOM_LONG_KEYS}
    $<TARGET_FILE:random_keys_tests>
  DEPENDS random_keys_tests
  USES_TERMINAL
  COMMENT "Random keys on both windows, ${ZARUKUSU_RANDOM_LONG_KEYS} keys for each seed of ${ZARUKUSU_RANDOM_LONG_SEEDS}")
