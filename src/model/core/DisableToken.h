#pragma once

#include <QMetaType>

#include <memory>

// A shared counter that suspends undo recording: while any copy besides the
// owner's is alive, the owner's history records nothing.
class DisableToken
{
public:
  DisableToken() : counter_(std::make_shared<int>(0)) {}

  // True while more than one token shares the counter; a moved-from token has none.
  bool IsDisabled() const { return counter_ && counter_.use_count() > 1; }

private:
  std::shared_ptr<int> counter_;
};

// Travels with queued results of loading jobs.
Q_DECLARE_METATYPE(DisableToken)
