# The program that makes the manual's pictures from the real windows (run by
# tools/screenshots.sh under a virtual display). Built with the windows so that it keeps
# compiling as they change; neither installed nor a test. It works the windows through the same
# driver as the window tests.
if(TARGET zarukusu_ui)
  include(${CMAKE_SOURCE_DIR}/tests/support/gui_driver.cmake)
  add_executable(manual_screenshots tools/screenshots/manual_screenshots.cpp)
  target_link_libraries(manual_screenshots PRIVATE zarukusu_ui zarukusu_gui_driver)
endif()
