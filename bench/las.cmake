cx_add_bench(bench_las SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/LasReading.cpp LIBS las)
