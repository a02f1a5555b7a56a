# The windows and their panels, the platform layer under them, and the program.
# The PP view draws its graph with Qt Charts.
find_package(Qt6 REQUIRED COMPONENTS Widgets Charts)
set(CMAKE_AUTOMOC ON)
# The windows' icon pictures are compiled in from icons/icons.qrc.
set(CMAKE_AUTORCC ON)

file(GLOB_RECURSE ZARUKUSU_UI_SOURCES CONFIGURE_DEPENDS
  platform/*.cpp platform/*.h
  windows/*.cpp windows/*.h)

add_library(zarukusu_ui STATIC ${ZARUKUSU_UI_SOURCES} icons/icons.qrc)
target_include_directories(zarukusu_ui PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(zarukusu_ui PUBLIC zarukusu_files Qt6::Widgets Qt6::Charts)
target_compile_definitions(zarukusu_ui PUBLIC ZARUKUSU_VERSION="${PROJECT_VERSION}")

add_executable(zarukusu app/main.cpp)
target_link_libraries(zarukusu PRIVATE zarukusu_ui)
