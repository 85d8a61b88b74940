if(TARGET display AND TARGET model AND TARGET caliper_widgets)
  cx_add_bench(bench_caliper SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/caliper/CaliperTrackBench.cpp LIBS display model caliper)
endif()
