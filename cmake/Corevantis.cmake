# Helpers shared by every library, test and benchmark of the project.

# Precompiled headers: Qt's heavy headers, per kind of library.
set(CX_PCH_CORE <QtCore/QObject> <QtCore/QString> <QtCore/QVector> <QtCore/QList>
    <QtCore/QMap> <QtCore/QHash> <QtCore/QVariant> <QtCore/QDebug> <vector> <string>
    <memory> <map> <functional> <stdexcept>)
set(CX_PCH_GUI ${CX_PCH_CORE} <QtGui/QColor> <QtGui/QPen> <QtGui/QPainter> <QtGui/QImage>)
set(CX_PCH_WIDGETS ${CX_PCH_GUI} <QtWidgets/QWidget> <QtWidgets/QDialog>
    <QtWidgets/QMessageBox> <QtWidgets/QLabel> <QtWidgets/QLayout>)

# One precompiled header per kind of library, built once and reused by every
# target of that kind (GCC accepts a header built with fewer Qt module macros
# than the target defines, so each host links only its kind's Qt modules).
file(WRITE ${CMAKE_BINARY_DIR}/cx_pch_host.cpp "// Builds the shared precompiled header.\n")
foreach(kind core gui widgets)
  add_library(cx_pch_${kind} STATIC ${CMAKE_BINARY_DIR}/cx_pch_host.cpp)
  set_target_properties(cx_pch_${kind} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endforeach()
target_link_libraries(cx_pch_core PRIVATE Qt6::Core)
target_link_libraries(cx_pch_gui PRIVATE Qt6::Gui)
target_link_libraries(cx_pch_widgets PRIVATE Qt6::Widgets)
target_precompile_headers(cx_pch_core PRIVATE ${CX_PCH_CORE})
target_precompile_headers(cx_pch_gui PRIVATE ${CX_PCH_GUI})
target_precompile_headers(cx_pch_widgets PRIVATE ${CX_PCH_WIDGETS})

# cx_use_pch(target core|gui|widgets): the target compiles against the shared header of that kind.
function(cx_use_pch name kind)
  target_precompile_headers(${name} REUSE_FROM cx_pch_${kind})
endfunction()

# cx_unity(target): the target's sources compile in batches, which parses the
# headers they share and emits the inline code they share once per batch.
function(cx_unity name)
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${CX_UNITY_LIBS} UNITY_BUILD_BATCH_SIZE 8)
endfunction()

# cx_add_library(name KIND core|gui|widgets SOURCES ... LIBS ...)
# A static library whose headers are included as "folder/File.h" from src/.
function(cx_add_library name)
  cmake_parse_arguments(ARG "" "KIND" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  cx_unity(${name})
  if(ARG_KIND STREQUAL "widgets" OR ARG_KIND STREQUAL "gui")
    cx_use_pch(${name} ${ARG_KIND})
  else()
    cx_use_pch(${name} core)
  endif()
endfunction()

# cx_add_gtest(name SOURCES ... LIBS ... [GL] [COST n])
# One test executable with the shared test main, run as one CTest test (or one a
# case with CX_TEST_PER_CASE). A COST starts a long program ahead of the others.
# GL tests run on the X display that test.sh provides; the others on the offscreen platform.
function(cx_add_gtest name)
  cmake_parse_arguments(ARG "GL" "COST" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # GL tests take the main that sets the OpenGL surface format first.
  if(ARG_GL)
    set(test_main cx_test_main_gl)
  else()
    set(test_main cx_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${test_main} ${ARG_LIBS} GTest::gmock GTest::gtest)
  target_precompile_headers(${name} REUSE_FROM cx_pch_test)
  # Test sources share most of their headers: compiling them in batches
  # parses those headers once per batch instead of once per file.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${CX_UNITY_TESTS} UNITY_BUILD_BATCH_SIZE 6)
  # Fixtures in anonymous namespaces are fine within one test program; in a
  # batch GCC would warn that the test classes use them from an included file.
  if(CX_UNITY_TESTS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  if(ARG_GL)
    set(platform_env "CX_TEST_GL=1")
  else()
    set(platform_env "QT_QPA_PLATFORM=offscreen")
  endif()
  set(test_env "${platform_env};CX_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
  if(CX_TEST_PER_CASE)
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "${test_env}")
  else()
    # One process runs every case of the program: starting a sanitized Qt
    # program costs more than most of its cases take.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${test_env}")
    if(ARG_COST)
      set_tests_properties(${name} PROPERTIES COST ${ARG_COST})
    endif()
  endif()
endfunction()

# cx_add_bench(name SOURCES ... LIBS ...)
function(cx_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE CX_BENCH_DATA="${PROJECT_SOURCE_DIR}/tests/data")
endfunction()
