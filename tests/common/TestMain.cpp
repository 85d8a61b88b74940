// Shared main of every test executable: one application object, the C numeric
// locale, and a settings store in a fresh temporary folder.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <clocale>
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifdef CX_TEST_GL_MAIN
#include "common/GlTestSupport.h"
#endif

namespace {

// A modal window that no test answers would hold its test until CTest's
// timeout kills the whole program without a word. Past a generous limit the
// window is named as a failure of the running test and closed, so the test
// goes on and the others still run.
class UnansweredModalWatch
{
public:
  UnansweredModalWatch()
  {
    timer_.setInterval(1000);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Check(); });
    timer_.start();
  }

private:
  static constexpr qint64 kLimitMs = 120000;

  void Check()
  {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != current_)
    {
      current_ = modal;
      since_.start();
      return;
    }
    if (!modal || since_.elapsed() < kLimitMs)
      return;
    QString text;
    if (auto* box = qobject_cast<QMessageBox*>(modal))
      text = box->text();
    ADD_FAILURE() << "A modal window was left unanswered: " << modal->metaObject()->className() << " \""
                  << modal->windowTitle().toStdString() << "\" " << text.toStdString();
    since_.start();
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
  }

  QTimer timer_;
  QPointer<QWidget> current_;
  QElapsedTimer since_;
};

}  // namespace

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
  UnansweredModalWatch watch;
  return RUN_ALL_TESTS();
}
