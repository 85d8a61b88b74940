#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"

#include <QString>

#include <optional>

// The limits of a typed number as the user reads them. A field whose limit is
// shown as "5,000.00" takes 5000 and refuses 5000.01, also when the limit held
// is 4999.99994 (a depth given in feet, held in metres and shown in feet again)
// or 4999.996 (more decimals than are shown): the limits a dialog shows and the
// limits it checks are the same numbers. A number taken at a shown limit stands
// for the limit held, so that nothing beyond the limits held is ever used.
class ShownLimits
{
public:
  // Limits held in the unit the user types, shown as QLocale::toString writes
  // them with `format` and `precision` ('f' and 2: two decimals).
  ShownLimits(double low, double high, char format, int precision);

  // The limits as their texts read.
  double GetShownLow() const { return shown_low_; }
  double GetShownHigh() const { return shown_high_; }
  // The limits' texts in the settings number format.
  QString GetLowText() const;
  QString GetHighText() const;

  // The typed number, kept within the limits held; nothing when it lies beyond
  // a limit as shown or is not a finite number.
  std::optional<double> Take(double typed) const;

  // A limit as its text reads.
  static double ShownValue(double value, char format, int precision);

private:
  double low_;
  double high_;
  char format_;
  int precision_;
  double shown_low_;
  double shown_high_;
};

// A depth interval held in metres whose ends are shown, and depths typed, in the
// settings depth unit with a fixed number of decimals.
class ShownDepthLimits
{
public:
  ShownDepthLimits(GenericInterval<Depth> const& interval, int decimals);

  double GetShownTop() const { return shown_.GetShownLow(); }
  double GetShownBottom() const { return shown_.GetShownHigh(); }
  QString GetTopText() const { return shown_.GetLowText(); }
  QString GetBottomText() const { return shown_.GetHighText(); }

  // A depth typed in the settings depth unit, in metres and kept within the
  // interval held; nothing when it lies beyond an end as shown.
  std::optional<Depth> Take(double typed) const;
  // The same for a depth already in metres (typed elsewhere, or computed): a
  // depth inside the interval held is taken as it is; another one is judged in
  // the settings unit read at a few more decimals than are shown, which drops
  // the noise of its conversion there and back.
  std::optional<Depth> Take(Depth const& depth) const;

private:
  GenericInterval<Depth> interval_;
  int decimals_;
  ShownLimits shown_;
};
