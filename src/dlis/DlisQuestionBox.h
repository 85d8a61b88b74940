#pragma once

#include "dlis/DlisLengthQuestion.h"

#include <string>

// The question box of the DLIS data pass: shown on the GUI thread, directly
// or, from a worker thread, by a blocking queued call. While the application
// shuts down it answers No without showing anything.
class DlisQuestionBox {
 public:
  static DlisLengthQuestion::Answer Ask(std::string const& text);
  // Makes Ask the asker of every data pass.
  static void Install();
};
