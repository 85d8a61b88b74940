#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <utility>

// Progress of a long job, shared between the worker thread that counts its
// iterations and the overlay that shows the percentage on the GUI thread.
// Every operation holds the mutex while it touches the shared fields; only the
// cheap early-out of SetProgress reads the next threshold without it (an
// atomic, written under the lock by the worker thread).
class ProgressCounter
{
public:
  ProgressCounter() = default;
  ProgressCounter(ProgressCounter const&) = delete;
  ProgressCounter& operator=(ProgressCounter const&) = delete;

  // Call before the first SetProgress. A total of 0 leaves the percentage at
  // 0: SetProgress then does nothing.
  void SetTotalNumberOfIterations(unsigned int total);
  void SetDescription(QString const& description);
  // `iteration` counts from 0. Takes the lock about once per percent. The
  // percentage never exceeds 100.
  void SetProgress(unsigned int iteration);
  // The description and the percentage, read together under the lock.
  std::pair<QString, int> GetProgress() const;

private:
  mutable std::mutex mutex_;
  std::uint32_t total_ = 0;
  double step_ = 0.0;
  std::atomic<std::uint32_t> next_threshold_{0};
  std::int32_t percent_ = 0;
  QString description_;
};
