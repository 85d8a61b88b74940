/*
 * Keeps one process-wide prompt function in a function-local static and forwards each question to
 * it.
 */
#include "model/RecordingDepthPrompt.h"

#include <stdexcept>
#include <utility>

RecordingDepthPrompt::Function& RecordingDepthPrompt::Current()
{
  static Function prompt;
  return prompt;
}

RecordingDepthPrompt::Function RecordingDepthPrompt::Set(Function prompt)
{
  // std::exchange installs the new prompt and returns the previous one, so the caller can put it
  // back afterwards.
  return std::exchange(Current(), std::move(prompt));
}

std::optional<double> RecordingDepthPrompt::Ask(QString const& title, QString const& label)
{
  Function const& prompt = Current();
  if (!prompt)
    throw std::logic_error("The recording depth of a time log cannot be asked: no prompt is available");
  return prompt(title, label);
}
