# One driver of the windows for every program that works them as a person would: the window
# tests, the random keys and the screenshot tool. It knows the windows by their object names
# only, so it needs Qt and nothing of the program.
include_guard(GLOBAL)
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
add_library(zarukusu_gui_driver STATIC
  ${CMAKE_CURRENT_LIST_DIR}/actions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reach.cpp)
target_include_directories(zarukusu_gui_driver PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(zarukusu_gui_driver PUBLIC Qt6::Widgets Qt6::Test)
