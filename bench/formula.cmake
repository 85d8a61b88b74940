cx_add_bench(bench_formula SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/formula_bench.cpp LIBS browser model)
