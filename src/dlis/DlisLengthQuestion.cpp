/*
 * Keeps the process-wide asker in a function-local static behind one mutex, so installs and
 * fetches from different threads do not race; GetAsker hands out a copy.
 */
#include "dlis/DlisLengthQuestion.h"

#include <mutex>

namespace {
std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}
DlisLengthQuestion::Asker& Installed() {
  static DlisLengthQuestion::Asker asker;
  return asker;
}
}  // namespace

void DlisLengthQuestion::InstallAsker(Asker asker) {
  std::lock_guard<std::mutex> guard(Lock());
  Installed() = std::move(asker);
}

DlisLengthQuestion::Asker DlisLengthQuestion::GetAsker() {
  std::lock_guard<std::mutex> guard(Lock());
  if (Installed()) return Installed();
  // Without an installed asker every question is declined.
  return [](std::string const&) { return Answer::No; };
}
