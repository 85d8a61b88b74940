# DLIS reader: both benchmarks generate their own input (about 200 MB) into a temporary folder.
foreach(bench records frames)
  if(bench STREQUAL "records")
    set(source DlisRecordsBench.cpp)
  else()
    set(source DlisFramesBench.cpp)
  endif()
  cx_add_bench(bench_dlis_${bench}
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${source}
            ${CMAKE_CURRENT_SOURCE_DIR}/DlisBenchFile.cpp
            ${PROJECT_SOURCE_DIR}/tests/dlis/DlisWriter.cpp
    LIBS dlis)
  target_include_directories(bench_dlis_${bench} PRIVATE ${PROJECT_SOURCE_DIR}/tests/dlis ${CMAKE_CURRENT_SOURCE_DIR})
endforeach()
