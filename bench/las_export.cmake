cx_add_bench(bench_las_write SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/las_write_bench.cpp LIBS las_export)
