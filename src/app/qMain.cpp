#include "app/qMain.h"

#include "app/CommandLine.h"
#include "app/CorevantisFrame.h"
#include "gl/SurfaceFormat.h"
#include "dlis/DlisQuestionBox.h"
#include "model/core/DlisDebug.h"
#include "model/widgets/RecordingDepthDialog.h"
#include "resources/Resources.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTextStream>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <typeinfo>

std::shared_ptr<QTextStream> diagnosticLogStream;

namespace {

// Keeps "file.log" open while the diagnostic handler may write to it, and puts
// Qt's default handler back before the file goes.
class DiagnosticLogFile
{
public:
  // True when the log is open and the handler installed.
  bool Open()
  {
    file_.setFileName(QStringLiteral("file.log"));
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
      return false;
    diagnosticLogStream = std::make_shared<QTextStream>(&file_);
    qInstallMessageHandler(myMessageOutput);
    return true;
  }

  ~DiagnosticLogFile()
  {
    if (!diagnosticLogStream)
      return;
    qInstallMessageHandler(nullptr);
    diagnosticLogStream->flush();
    diagnosticLogStream.reset();
  }

private:
  QFile file_;
};

char const* OrNull(char const* text)
{
  return text != nullptr ? text : "(null)";
}

}  // namespace

void TerminateHandler()
{
  const std::exception_ptr current = std::current_exception();
  if (!current)
  {
    std::cout << "Unhandled exception. Set break-point in main to debug" << std::endl;
    std::abort();
  }
  try
  {
    std::rethrow_exception(current);
  }
  catch (std::exception const& e)
  {
    std::cout << "in std::set_terminate(): Caught unhandled exception: '" << typeid(e).name()
              << "   what(): " << e.what() << "'" << std::endl;
    std::abort();
  }
  catch (...)
  {
    // Any other exception ends the process without a report.
    std::abort();
  }
}

void myMessageOutput(QtMsgType type, QMessageLogContext const& context, QString const& message)
{
  const QByteArray text = message.toLocal8Bit();
  const char* file = OrNull(context.file);
  const char* function = OrNull(context.function);
  const unsigned line = static_cast<unsigned>(context.line);
  switch (type)
  {
    case QtDebugMsg:
      if (diagnosticLogStream)
      {
        *diagnosticLogStream << text << '\n';
        diagnosticLogStream->flush();
      }
      break;
    case QtInfoMsg:
      std::fprintf(stderr, "Info: %s (%s:%u, %s)\n", text.constData(), file, line, function);
      break;
    case QtWarningMsg:
      std::fprintf(stderr, "Warning: %s (%s:%u, %s)\n", text.constData(), file, line, function);
      break;
    case QtCriticalMsg:
      std::fprintf(stderr, "Critical: %s (%s:%u, %s)\n", text.constData(), file, line, function);
      break;
    case QtFatalMsg:
      std::fprintf(stderr, "Fatal: %s (%s:%u, %s)\n", text.constData(), file, line, function);
      std::abort();
  }
}

int qMain(int argc, char** argv)
{
  RegisterResources();

  // Declared first, so that it is closed last.
  DiagnosticLogFile diagnosticLog;
  const bool logFailed = dlis_debug && !diagnosticLog.Open();

  std::set_terminate(TerminateHandler);

  // The 3D views need an OpenGL 4.5 core context; set before the application exists.
  SetDefaultSurfaceFormat();
  QApplication application(argc, argv);
  // QApplication adopts the environment's locale; numbers in files and in the
  // C library's conversions always use the decimal point.
  std::setlocale(LC_NUMERIC, "C");
  QCoreApplication::setOrganizationName(QStringLiteral("DoVozu"));
  QCoreApplication::setOrganizationDomain(QStringLiteral("dovozu.example"));

  // A message box needs the application object.
  if (logFailed)
    QMessageBox::warning(nullptr, QStringLiteral("Warning"),
                         QStringLiteral("Unable to install Message Handler for dlis debug"),
                         QMessageBox::Ok);

  CommandLine commandLine;
  commandLine.Process(application);
  commandLine.ApplyReset();

  // Time logs ask for their recording depth with the program's dialog.
  RecordingDepthDialog::Install();
  // Every DLIS data pass, a conversion job's too, asks its length question
  // on the GUI thread.
  DlisQuestionBox::Install();

  CorevantisFrame frame;
  if (const std::optional<QString> projectFile = commandLine.GetProjectFile())
    frame.LoadProject(*projectFile);

  frame.show();
  return application.exec();
}
