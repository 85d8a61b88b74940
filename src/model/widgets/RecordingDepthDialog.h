#pragma once

#include <QString>

#include <optional>

// The program's recording-depth question: a modal input dialog without parent
// (initial value 0, range -100000 to 1000000, 2 decimals, step 1).
class RecordingDepthDialog
{
public:
  // The value entered in the settings depth unit, nothing when cancelled.
  static std::optional<double> Ask(QString const& title, QString const& label);
  // Makes Ask the prompt that time logs use when they are read from a file.
  static void Install();
};
