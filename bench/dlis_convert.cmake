# DLIS-to-LAS conversion: generates its own input (about 200 MB) into a temporary folder.
cx_add_bench(bench_dlis_convert
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/dlis_convert_bench.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/DlisBenchFile.cpp
          ${PROJECT_SOURCE_DIR}/tests/dlis/DlisWriter.cpp
  LIBS dlis_convert)
target_include_directories(bench_dlis_convert PRIVATE ${PROJECT_SOURCE_DIR}/tests/dlis ${CMAKE_CURRENT_SOURCE_DIR})
