# The engine: the shared record and the procedures that evaluate and solve. No Qt. Included by
# the program's build and by the fuzz targets' own build.
get_filename_component(ZARUKUSU_ENGINE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
file(GLOB ZARUKUSU_ENGINE_SOURCES CONFIGURE_DEPENDS ${ZARUKUSU_ENGINE_ROOT}/engine/*.cpp)
add_library(zarukusu_engine STATIC ${ZARUKUSU_ENGINE_SOURCES})
target_include_directories(zarukusu_engine PUBLIC ${ZARUKUSU_ENGINE_ROOT})
