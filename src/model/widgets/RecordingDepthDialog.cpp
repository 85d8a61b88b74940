/*
 * Wraps QInputDialog::getDouble as a static function that returns an optional, and hands that
 * function to RecordingDepthPrompt::Set. The OK flag, not the value, tells a cancel apart from an
 * entered 0.
 */
#include "model/widgets/RecordingDepthDialog.h"

#include "model/RecordingDepthPrompt.h"

#include <QInputDialog>

std::optional<double> RecordingDepthDialog::Ask(QString const& title, QString const& label)
{
  bool ok = false;
  double const value = QInputDialog::getDouble(nullptr, title, label, 0.0, -100000.0, 1000000.0, 2, &ok,
                                               Qt::WindowFlags(), 1.0);
  if (!ok)
    return std::nullopt;
  return value;
}

void RecordingDepthDialog::Install()
{
  RecordingDepthPrompt::Set(&RecordingDepthDialog::Ask);
}
