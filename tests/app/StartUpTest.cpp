/*
 * Tests the program's start-up code: command-line parsing with the settings reset, the built
 * executable's help and unknown-option handling, the terminate handler, and the Qt message handler
 * that sends debug output to a diagnostic log stream. The Executable fixture runs the real binary
 * in a temporary folder, on the offscreen platform, with XDG_CONFIG_HOME pointing inside that
 * folder so the child's settings stay there. The death tests use the threadsafe style, so gtest
 * re-runs the test binary for each one. Each death test first points stdout at stderr, because the
 * handlers print to stdout while EXPECT_DEATH matches stderr.
 */
#include "app/CommandLine.h"
#include "app/qMain.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(CommandLine, ResetClearsTheStoredSettingsAndTheFirstFileIsTheProject)
{
  // Each row pairs an argument list, with the program name first, with the reset flag and the
  // project file expected from it.
  struct Case
  {
    QStringList arguments;
    bool reset;
    std::optional<QString> project;
  };
  // The rows cover no arguments, the short -r, the long --reset with a path that contains a space
  // and must stay one argument, and two files of which only the first becomes the project.
  const Case cases[] = {
      {{"corevantis"}, false, std::nullopt},
      {{"corevantis", "-r"}, true, std::nullopt},
      {{"corevantis", "--reset", "/data/Well A.cx1"}, true, "/data/Well A.cx1"},
      {{"corevantis", "first.cx1", "second.cx1"}, false, "first.cx1"},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    // A value is stored before every case so that ApplyReset's effect can be seen; sync writes it
    // out so that later QSettings objects read it.
    QSettings().setValue("las_path", "/stored");
    QSettings().sync();

    CommandLine commandLine;
    commandLine.Process(c.arguments);
    EXPECT_EQ(commandLine.IsResetSet(), c.reset);
    EXPECT_EQ(commandLine.GetProjectFile(), c.project);
    commandLine.ApplyReset();
    EXPECT_EQ(QSettings().contains("las_path"), !c.reset);
  }
}

class Executable : public ::testing::Test
{
protected:
  // Every path the program gets lies inside this folder, so a folder that could not be created
  // fails the test here.
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  // Runs the program in an empty working folder with its own settings store.
  QProcess& Run(QStringList const& arguments)
  {
    // Starts from the current environment and overrides two variables: offscreen needs no display,
    // and the config home keeps the child's settings out of the user's store.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", folder_.filePath("config"));
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(folder_.path());
    process_.start(COREVANTIS_EXECUTABLE, arguments);
    // Waits up to two minutes. On a timeout the expectation fails with Qt's error text, but the
    // process is still returned, so the caller's own checks run as well.
    EXPECT_TRUE(process_.waitForFinished(120000)) << process_.errorString().toStdString();
    return process_;
  }

  QTemporaryDir folder_;
  QProcess process_;
};

TEST_F(Executable, HelpListsTheOptionsAndTheProjectArgument)
{
  QProcess& program = Run({"--help"});
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  const std::string help = program.readAllStandardOutput().toStdString();
  // Checks for the description, both spellings of the reset option, the positional argument and
  // its text, and the built-in help and version options.
  for (const char* text : {"Test helper", "-r, --reset", "Reset settings", "cx1_file",
                           "CX1 file to load", "--help", "--version"})
    EXPECT_THAT(help, HasSubstr(text));
  // Without the DLIS debug switch no diagnostic log is written.
  EXPECT_FALSE(QDir(folder_.path()).exists("file.log"));
}

TEST_F(Executable, AnUnknownOptionEndsWithAnError)
{
  // An unknown option must end normally with a non-zero code and name the option on stderr.
  QProcess& program = Run({"--no-such-option"});
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_NE(program.exitCode(), 0);
  EXPECT_THAT(program.readAllStandardError().toStdString(), HasSubstr("no-such-option"));
}

// The handler reports on standard output; the death tests read standard error.
void StdoutToStderr()
{
  // Flushes first so that text still buffered for the old stdout is not lost or misordered once
  // dup2 replaces the descriptor.
  std::fflush(stdout);
  ::dup2(::fileno(stderr), ::fileno(stdout));
}

// An exception leaving a noexcept function ends the program through the
// terminate handler.
void Escape(std::exception_ptr exception) noexcept
{
  // Rethrowing inside a noexcept function makes the runtime call std::terminate and so reach the
  // installed handler.
  std::rethrow_exception(exception);
}

TEST(TerminateHandler, ReportsAnEscapingExceptionAndAborts)
{
  // In the threadsafe style the death runs in a freshly started child, so a handler set there does
  // not stay set in this process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A std::exception must be reported with its type and its what() text.
  EXPECT_DEATH(
      {
        StdoutToStderr();
        std::set_terminate(TerminateHandler);
        Escape(std::make_exception_ptr(std::runtime_error("boom")));
      },
      "in std::set_terminate\\(\\): Caught unhandled exception: 'St13runtime_error   "
      "what\\(\\): boom'");
  // When called directly, with no exception in flight, the handler prints only the generic hint.
  EXPECT_DEATH(
      {
        StdoutToStderr();
        TerminateHandler();
      },
      "Unhandled exception\\. Set break-point in main to debug");
  // An exception that is not a std::exception (here an int) must die without any output that
  // mentions "exception".
  EXPECT_DEATH(
      {
        StdoutToStderr();
        std::set_terminate(TerminateHandler);
        Escape(std::make_exception_ptr(42));
      },
      Not(HasSubstr("exception")));
}

TEST(DiagnosticMessageHandler, DebugGoesToTheLogAndTheRestToStandardError)
{
  QString log;
  diagnosticLogStream = std::make_shared<QTextStream>(&log);
  const QMessageLogContext context("reader.cpp", 12, "void Read()", "default");
  myMessageOutput(QtDebugMsg, context, "frame 7");
  myMessageOutput(QtDebugMsg, context, "frame 8");
  diagnosticLogStream.reset();
  // Debug messages are written bare, one per line, without their type or location.
  EXPECT_EQ(log, "frame 7\nframe 8\n");

  const QMessageLogContext anonymous;
  struct Case
  {
    QtMsgType type;
    QMessageLogContext const& context;
    const char* expected;
  };
  const Case cases[] = {
      {QtInfoMsg, context, "Info: note (reader.cpp:12, void Read())\n"},
      {QtWarningMsg, context, "Warning: note (reader.cpp:12, void Read())\n"},
      {QtCriticalMsg, anonymous, "Critical: note ((null):0, (null))\n"},
  };
  // Every other message type goes to stderr as "Type: text (file:line, function)".
  for (Case const& c : cases)
  {
    ::testing::internal::CaptureStderr();
    myMessageOutput(c.type, c.context, "note");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.expected);
  }

  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A fatal message is printed in the same form and then ends the process.
  EXPECT_DEATH(myMessageOutput(QtFatalMsg, context, "broken"),
               "Fatal: broken \\(reader\\.cpp:12, void Read\\(\\)\\)");
}

}  // namespace
