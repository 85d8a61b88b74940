if(TARGET display AND TARGET model)
  cx_add_bench(bench_curves SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/CurveTrackRender.cpp LIBS display model)
endif()
