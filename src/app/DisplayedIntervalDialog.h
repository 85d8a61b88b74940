#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"

#include <QDialog>
#include <QLocale>

#include <memory>

class QLineEdit;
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
  // number reads as 0. An end whose field still shows the depth it was given
  // (rounded to the shown decimals) is that depth exactly.
  GenericInterval<Depth> GetTotalDisplayedInterval() const;

public slots:
  void OnCheckBoxChanged(int state);
  // Rewrites the depths shown in the settings number format, which has just changed.
  void OnSeparatorChanged();

private:
  void UpdateOkButton();

  // One end: the depth given while its field shows it, else the field read.
  Depth FieldDepth(QLineEdit const* edit, Depth const& given, bool* ok) const;

  std::unique_ptr<Ui_DisplayedIntervalDialog> ui_;
  // The interval the dialog was given.
  GenericInterval<Depth> given_;
  // The number format the fields were written in.
  QLocale numberLocale_;
};
