if(TARGET display AND TARGET model)
  cx_add_bench(image_render_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/image_render_bench.cpp LIBS display model)
endif()
