#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"

#include <QDialog>
#include <QLocale>

#include <memory>
#include <optional>

class Ui_DisplayedIntervalDialog;

// Asks whether a column window's total displayed interval is fixed by the user
// and, when it is, its top and bottom in the settings depth unit. The fields
// are enabled only while the override is checked; while it is checked, OK is
// enabled only for a finite interval whose top lies above its bottom.
class DisplayedIntervalDialog : public QDialog
{
  Q_OBJECT

public:
  // `interval` fills the fields (metres, shown in the settings unit).
  DisplayedIntervalDialog(bool overrideAutomaticInterval, GenericInterval<Depth> const& interval);
  ~DisplayedIntervalDialog() override;

  bool GetOverrideAutomaticInterval() const;
  // Both ends read in the settings unit and number format; a text that is no
  // number reads as 0. An end whose text is still the one shown at the start
  // keeps its given depth, unrounded.
  GenericInterval<Depth> GetTotalDisplayedInterval() const;

public slots:
  void OnCheckBoxChanged(int state);
  // Rewrites the depths shown in the settings number format, which has just changed.
  void OnSeparatorChanged();

private:
  void UpdateOkButton();

  std::unique_ptr<Ui_DisplayedIntervalDialog> ui_;
  // The number format the fields were written in.
  QLocale numberLocale_;
  // The depths given at the start and the texts that show them; none once
  // the text of that end has been rewritten.
  GenericInterval<Depth> given_;
  std::optional<QString> givenTop_;
  std::optional<QString> givenBottom_;
};
