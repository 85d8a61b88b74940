#pragma once

#include <functional>
#include <string>

// The one question the data pass can ask: a frame-data record whose decoded
// length differs from its length. The reader library shows no widgets; the
// application installs an asker that shows the question on the GUI thread.
class DlisLengthQuestion {
 public:
  enum class Answer { Yes, YesToAll, No };
  using Asker = std::function<Answer(std::string const& text)>;

  // The asker used by every data pass that was given none of its own.
  static void InstallAsker(Asker asker);
  // The installed asker, or one that answers No when none is installed.
  static Asker GetAsker();
};
