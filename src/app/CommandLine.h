#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

// The program's command line: an optional project file ("cx1_file"), the
// option -r/--reset that clears all stored settings, and Qt's help and
// version options. Help, version and unknown options end the process the way
// Qt's parser does.
class CommandLine
{
public:
  CommandLine();

  void Process(QCoreApplication const& application);
  // The same for an explicit argument list (the first entry is the program).
  void Process(QStringList const& arguments);

  bool IsResetSet() const;
  // Removes every stored setting and loads the defaults when -r/--reset was
  // given; nothing otherwise.
  void ApplyReset() const;
  // The first positional argument; further ones are ignored.
  std::optional<QString> GetProjectFile() const;

private:
  QCommandLineOption reset_option_;
  QCommandLineParser parser_;
};
