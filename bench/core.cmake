cx_add_bench(bench_core SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/NumberText.cpp LIBS core)
