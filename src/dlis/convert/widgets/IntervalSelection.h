#pragma once

#include "dlis/IntervalSelection_Struct.h"
#include "model/core/Interval.h"
#include "model/core/ShownLimits.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <string>

class QDoubleValidator;
class QLineEdit;
namespace Ui {
class IntervalSelection;
}

// An optional top and bottom limit of the index, inside the file's range.
// Reports, after every edit, tick or untick, whether all ticked fields hold
// acceptable numbers.
class IntervalSelection : public QWidget {
  Q_OBJECT

 public:
  explicit IntervalSelection(QWidget* parent);
  ~IntervalSelection() override;

  void SetDepthInterval(double min, double max, std::string const& unit);
  IntervalSelection_Struct GetInterval() const;

 public slots:
  void OnTopDepthCheckBoxChanged(int state);
  void OnBottomDepthCheckBoxChanged(int state);
  void OnTopDepthChanged(QString const& text);
  void OnBottomDepthChanged(QString const& text);

 signals:
  void InputValid_signal(bool input_ok);

 private:
  // A field still showing its default text holds the exact range end.
  bool FieldValid(QLineEdit const* field, QString const& default_text) const;
  double FieldValue(QLineEdit const* field, QString const& default_text, double exact) const;
  void ColourField(QLineEdit* field, QString const& default_text);
  void ReportValidity();

  Ui::IntervalSelection* ui;
  Interval range;
  std::optional<ShownLimits> shownRange;
  QDoubleValidator* validator = nullptr;
  QString topDefault;
  QString bottomDefault;
};
