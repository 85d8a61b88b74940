/*
 * Runs an empty 1200 by 800 main window in the event loop, with C-library number conversions set
 * to the C locale after the application exists.
 */
#include <QApplication>
#include <QMainWindow>

#include <clocale>

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("DoVozu"));
  std::setlocale(LC_NUMERIC, "C");

  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Corevantis"));
  window.resize(1200, 800);
  window.show();
  return app.exec();
}
