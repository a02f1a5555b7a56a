# The file formats: the record notation and the files written in it (equations, the title index,
# the favourites, the PP tables), over the engine's record. Qt Core only: nothing here shows
# anything. Included by the program's build and by the fuzz targets' own build.
find_package(Qt6 REQUIRED COMPONENTS Core)
get_filename_component(ZARUKUSU_FILES_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
file(GLOB ZARUKUSU_FILES_SOURCES CONFIGURE_DEPENDS ${ZARUKUSU_FILES_ROOT}/files/*.cpp
  ${ZARUKUSU_FILES_ROOT}/files/*.h)
add_library(zarukusu_files STATIC ${ZARUKUSU_FILES_SOURCES})
target_include_directories(zarukusu_files PUBLIC ${ZARUKUSU_FILES_ROOT})
target_link_libraries(zarukusu_files PUBLIC zarukusu_engine Qt6::Core)
