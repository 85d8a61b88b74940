if(TARGET display AND TARGET model)
  cx_add_bench(bench_display SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/CurvePyramid.cpp LIBS display model)
endif()
