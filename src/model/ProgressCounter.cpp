/*
 * The worker thread sets a total and reports iterations, and the GUI thread reads the description
 * and percentage. A precomputed iteration threshold lets most SetProgress calls return without
 * taking the mutex.
 */
#include "model/ProgressCounter.h"

#include <algorithm>
#include <cmath>
#include <limits>

void ProgressCounter::SetTotalNumberOfIterations(unsigned int total)
{
  std::lock_guard<std::mutex> lock(mutex_);
  total_ = total;
  // step_ is the number of iterations per percent: a total of 1000 gives a step of 10, so the
  // first threshold is iteration 10.
  step_ = total_ / 100.0;
  next_threshold_.store(static_cast<std::uint32_t>(step_), std::memory_order_relaxed);
  percent_ = 0;
}

void ProgressCounter::SetDescription(QString const& description)
{
  std::lock_guard<std::mutex> lock(mutex_);
  description_ = description;
}

void ProgressCounter::SetProgress(unsigned int iteration)
{
  // Below the threshold the percentage cannot change, so the lock is skipped.
  if (iteration < next_threshold_.load(std::memory_order_relaxed))
    return;

  std::lock_guard<std::mutex> lock(mutex_);
  if (total_ == 0)
    return;
  // 64 bits: iteration × 100 overflows 32 bits from about 43 million rows on.
  const std::uint64_t percent = std::uint64_t(iteration) * 100u / total_;
  percent_ = static_cast<std::int32_t>(std::min<std::uint64_t>(percent, 100u));
  // The new threshold is the first iteration of the next percent. With total 1000 (step 10),
  // iteration 250 gives 25 percent and a threshold of ceil(26 × 10) = 260.
  const double next = std::ceil((double(percent) + 1.0) * step_);
  // Past the last iteration nothing can change any more.
  next_threshold_.store(next >= double(std::numeric_limits<std::uint32_t>::max())
                            ? std::numeric_limits<std::uint32_t>::max()
                            : static_cast<std::uint32_t>(next),
                        std::memory_order_relaxed);
}

std::pair<QString, int> ProgressCounter::GetProgress() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return {description_, percent_};
}
