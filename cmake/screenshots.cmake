# The program that makes the manual's pictures from the real windows (run by
# tools/screenshots.sh under a virtual display). Built with the windows so that it keeps
# compiling as they change; neither installed nor a test.
if(TARGET zarukusu_ui)
  add_executable(manual_screenshots tools/screenshots/manual_screenshots.cpp)
  target_link_libraries(manual_screenshots PRIVATE zarukusu_ui)
endif()
