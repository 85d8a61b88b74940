#pragma once

#include "display/views/ScaleItemParameters.h"

#include <QWidget>

#include <utility>
#include <vector>

class CombinedDataViewWidget;
class QDoubleValidator;
class QLabel;
class QLineEdit;
class QPushButton;

// A panel that edits the value interval of one scale record with two line
// edits and two fit buttons; the fits are the derived panel's.
class BaseImageScaleWidget : public QWidget
{
  Q_OBJECT

public:
  BaseImageScaleWidget(QWidget* parent, CombinedDataViewWidget* frame, ScaleItemParameters const& parameters);

  ScaleItemParameters GetScaleItemParameters() const;
  // The interval's centre and its half-width.
  std::pair<double, double> GetCenterRadiusAndVariance() const;
  // The interval := the default scale of the union of the intervals.
  void SetIntervalToMinMax(std::vector<Interval> const& intervals);

  QLineEdit* GetLeftEdit() const { return left_; }
  QLineEdit* GetRightEdit() const { return right_; }

signals:
  void InputChange(bool is_valid);

public slots:
  void OnLineEditEdited(QString const& text);
  virtual void OnFitEntireInterval() = 0;
  virtual void OnFitVisibleInterval() = 0;

protected:
  CombinedDataViewWidget* frame_;

private:
  void InitializeWidgets();
  void UpdateLineEdits();
  void UpdateScaleIntervalFromLineEdits();

  QLabel* unit_label_ = nullptr;
  QLineEdit* left_ = nullptr;
  QLineEdit* right_ = nullptr;
  ScaleItemParameters parameters_;
};

// The panel of an image track: the fits take the 2 % and 98 % values of the
// track's data.
class ImageScaleWidget : public BaseImageScaleWidget
{
  Q_OBJECT

public:
  ImageScaleWidget(QWidget* parent, CombinedDataViewWidget* frame, ScaleItemParameters const& parameters);

  void OnFitEntireInterval() override;
  void OnFitVisibleInterval() override;

private:
  void Fit(bool allData);
};
