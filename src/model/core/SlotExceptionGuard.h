#pragma once

#include <QString>

#include <exception>
#include <utility>

// Runs a command handler's body. A standard exception that escapes it is
// logged at critical level with the handler's signature, "exception cought: "
// and its text, and its text is shown in a message box without parent; it
// never leaves the handler.
void ReportSlotException(const char* signature, std::exception const& exception);

template <typename Body>
void RunGuarded(const char* signature, Body&& body)
{
  try
  {
    std::forward<Body>(body)();
  }
  catch (std::exception const& exception)
  {
    ReportSlotException(signature, exception);
  }
}
