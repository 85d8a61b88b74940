cx_add_bench(bench_model SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ModelChannels.cpp LIBS model)
