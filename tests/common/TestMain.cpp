// Shared main of every test executable: one application object, the C numeric
// locale, and a settings store in a fresh temporary folder.
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifdef CX_TEST_GL_MAIN
#include "common/GlTestSupport.h"
#endif

int main(int argc, char** argv)
{
  // OpenGL tests run on the X display of test.sh; all others offscreen.
  if (!qEnvironmentVariableIsSet("CX_TEST_GL") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");

  // Settings never touch the user's real files. The folder outlives main: the
  // settings singleton writes at static destruction, before this handler runs.
  static QTemporaryDir* settingsFolder = new QTemporaryDir;
  std::atexit([] { delete settingsFolder; });
  QTemporaryDir& settingsDir = *settingsFolder;
  qputenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit());
  QStandardPaths::setTestModeEnabled(true);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
  QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, settingsDir.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, settingsDir.path());

#ifdef CX_TEST_GL_MAIN
  // GL tests: the program's surface format and its compiled-in shaders.
  PrepareGlTests();
#endif

  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");

  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
