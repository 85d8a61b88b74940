if(TARGET display AND TARGET model AND TARGET las)
  cx_add_bench(bench_column SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/column/ColumnWindowBench.cpp LIBS display model las)
  # The well data a column window refers to is shared with the column window tests.
  target_include_directories(bench_column PRIVATE ${PROJECT_SOURCE_DIR}/tests/display/column)
endif()
