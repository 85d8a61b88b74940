cx_add_bench(bench_project_file SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/project_file_bench.cpp LIBS project_files)
