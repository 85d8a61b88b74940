# Helpers shared by every library, test and benchmark of the project.

# Precompiled headers: Qt's heavy headers, per kind of library.
set(CX_PCH_CORE <QtCore/QObject> <QtCore/QString> <QtCore/QVector> <QtCore/QList>
    <QtCore/QMap> <QtCore/QHash> <QtCore/QVariant> <QtCore/QDebug> <vector> <string>
    <memory> <map> <functional> <stdexcept>)
set(CX_PCH_GUI ${CX_PCH_CORE} <QtGui/QColor> <QtGui/QPen> <QtGui/QPainter> <QtGui/QImage>)
set(CX_PCH_WIDGETS ${CX_PCH_GUI} <QtWidgets/QWidget> <QtWidgets/QDialog>
    <QtWidgets/QMessageBox> <QtWidgets/QLabel> <QtWidgets/QLayout>)

# cx_add_library(name KIND core|gui|widgets SOURCES ... LIBS ...)
# A static library whose headers are included as "folder/File.h" from src/.
function(cx_add_library name)
  cmake_parse_arguments(ARG "" "KIND" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  if(ARG_KIND STREQUAL "widgets")
    target_precompile_headers(${name} PRIVATE ${CX_PCH_WIDGETS})
  elseif(ARG_KIND STREQUAL "gui")
    target_precompile_headers(${name} PRIVATE ${CX_PCH_GUI})
  else()
    target_precompile_headers(${name} PRIVATE ${CX_PCH_CORE})
  endif()
endfunction()

# cx_add_gtest(name SOURCES ... LIBS ... [GL])
# One test executable with the shared test main; each test case becomes a CTest test.
# GL tests run on the X display that test.sh provides; the others on the offscreen platform.
function(cx_add_gtest name)
  cmake_parse_arguments(ARG "GL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE cx_test_main ${ARG_LIBS} GTest::gmock GTest::gtest)
  target_precompile_headers(${name} PRIVATE ${CX_PCH_WIDGETS} <gtest/gtest.h>)
  if(ARG_GL)
    set(platform_env "CX_TEST_GL=1")
  else()
    set(platform_env "QT_QPA_PLATFORM=offscreen")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${platform_env};CX_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
endfunction()

# cx_add_bench(name SOURCES ... LIBS ...)
function(cx_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE CX_BENCH_DATA="${PROJECT_SOURCE_DIR}/tests/data")
endfunction()
