#pragma once

#include <QWidget>

#include <memory>
#include <vector>

class CombinedDataViewWidget;
class Interval;
class QLineEdit;
class Ui_ChannelsScaleWidget;
struct ScaleItemParameters;

// The editor of a curve track's horizontal scales: a curve chooser and the
// values at the track's left and right edges. It edits copies of the track's
// scale records, so nothing reaches the track until the dialog hands the list
// back.
class ChannelsScaleWidget : public QWidget
{
  Q_OBJECT

public:
  ChannelsScaleWidget(QWidget* parent, CombinedDataViewWidget* view);
  ~ChannelsScaleWidget() override;

  // Stores the two fields into the record at the index when both hold
  // acceptable, different numbers.
  void UpdateScaleVector(int index);
  // The edited records, the shown one updated from the fields.
  std::vector<std::shared_ptr<ScaleItemParameters>> GetScaleVector();

signals:
  void InputChange(bool is_valid);

public slots:
  void CurvesCBChanged(int index);
  void UpdateLineEdits(int cb_index);
  void OnMinIntervalChanged(QString const& text);
  void OnMaxIntervalChanged(QString const& text);
  // Both fields into every record; into the records of the shown record's
  // unit (letter case aside). Nothing while the input is not valid or no
  // record is shown.
  void OnApplyToAllCurves();
  void OnApplyToSimilarCurves();
  // The shown record's default scale over its values in the whole depth range
  // or in the visible depths; nothing when no record is shown.
  void OnEntireInterval();
  void OnVisibleInterval();

private:
  // The value of a bound field (see Corevantis::NumberFieldValue).
  static double Value(QLineEdit const* edit);
  bool BothAcceptable() const;
  // Both fields acceptable and their values different.
  bool InputIsValid() const;
  void Validate(QLineEdit* edited);
  void ApplyToRecords(bool similarOnly);
  void FitShownRecord(std::vector<Interval> const& ranges);

  Ui_ChannelsScaleWidget* ui_;
  int shown_index_ = -1;
  CombinedDataViewWidget* view_;
  std::vector<std::shared_ptr<ScaleItemParameters>> records_;
};
