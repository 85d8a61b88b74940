if(TARGET display AND TARGET model AND TARGET las)
  cx_add_bench(bench_column SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/column/ColumnWindowBench.cpp LIBS display model las)
endif()
