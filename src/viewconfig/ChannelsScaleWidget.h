#pragma once

#include <QWidget>

#include <memory>
#include <vector>

class CombinedDataViewWidget;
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
  // acceptable numbers.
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

private:
  bool BothAcceptable() const;
  void Validate();

  Ui_ChannelsScaleWidget* ui_;
  int shown_index_ = -1;
  CombinedDataViewWidget* view_;
  std::vector<std::shared_ptr<ScaleItemParameters>> records_;
};
