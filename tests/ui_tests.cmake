# Tests of the platform layer and the windows: one executable, offscreen, a fresh Program and a
# fresh current directory per case.
file(GLOB_RECURSE ZARUKUSU_UI_TESTS CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/platform/*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/windows/*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/disk_faults/*.cpp)
add_executable(ui_tests ${CMAKE_CURRENT_SOURCE_DIR}/support/ui_test_main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/ui_fixture.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/files/storage_samples.cpp ${ZARUKUSU_UI_TESTS})
target_include_directories(ui_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
include(${CMAKE_CURRENT_SOURCE_DIR}/support/gui_driver.cmake)
target_link_libraries(ui_tests PRIVATE zarukusu_ui zarukusu_gui_driver GTest::gtest)
target_compile_definitions(ui_tests PRIVATE ZARUKUSU_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
# The disk fault cases mount file systems of their own: they run in a private mount namespace
# through their script, not one by one.
gtest_discover_tests(ui_tests DISCOVERY_MODE PRE_TEST TEST_FILTER "-*DiskFault*"
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
add_test(NAME disk_faults
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/disk_faults/run_in_namespace.sh $<TARGET_FILE:ui_tests>)
set_tests_properties(disk_faults PROPERTIES SKIP_RETURN_CODE 77
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# Random keys on both windows from fixed seeds (tests/random_keys).
include(${CMAKE_CURRENT_SOURCE_DIR}/random_keys/random_keys.cmake)
