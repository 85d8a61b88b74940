#pragma once

#include <QString>

#include <functional>
#include <optional>

// Asks the user for the depth at which a time log was recorded, when a time log
// is read from a file. The question is a replaceable function (title, label) ->
// the value in the settings depth unit, or nothing when cancelled; the program
// installs the dialog of the model_widgets library (RecordingDepthDialog), tests
// install their own answer.
class RecordingDepthPrompt
{
public:
  using Function = std::function<std::optional<double>(QString const& title, QString const& label)>;

  // Replaces the prompt; returns the one that was installed before.
  static Function Set(Function prompt);
  // Throws std::logic_error when no prompt is installed.
  static std::optional<double> Ask(QString const& title, QString const& label);

private:
  static Function& Current();
};
