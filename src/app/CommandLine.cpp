/*
 * Wraps a QCommandLineParser set up with help, version, one optional positional project file and
 * the -r/--reset option. A Process overload must run before the queries, which read the parser's
 * stored result. ApplyReset clears stored settings through the settings singleton only when reset
 * was given.
 */
#include "app/CommandLine.h"

#include "model/core/SettingsSingleton.h"

#include <QCoreApplication>

CommandLine::CommandLine()
    : reset_option_(QStringList{QStringLiteral("r"), QStringLiteral("reset")},
                    QStringLiteral("Reset settings"))
{
  parser_.setApplicationDescription(QStringLiteral("Test helper"));
  parser_.addHelpOption();
  parser_.addVersionOption();
  // An empty syntax string makes Qt's help show the argument under its own name.
  parser_.addPositionalArgument(QStringLiteral("cx1_file"),
                                QStringLiteral("CX1 file to load"),
                                QString());
  parser_.addOption(reset_option_);
}

void CommandLine::Process(QCoreApplication const& application)
{
  parser_.process(application);
}

void CommandLine::Process(QStringList const& arguments)
{
  parser_.process(arguments);
}

bool CommandLine::IsResetSet() const
{
  return parser_.isSet(reset_option_);
}

void CommandLine::ApplyReset() const
{
  if (IsResetSet())
    SettingsSingleton::Instance()->ClearAllSettings();
}

std::optional<QString> CommandLine::GetProjectFile() const
{
  const QStringList positional = parser_.positionalArguments();
  if (positional.isEmpty())
    return std::nullopt;
  return positional.first();
}
