#pragma once

#include "viewconfig/ImageScaleWidget.h"

#include <QDialog>
#include <QLocale>

#include <vector>

class MFCaliperDataView;
class MfcCombinedViewWidget;
class QDialogButtonBox;
class QVBoxLayout;
class StepChart;

// The colour-scale panel of a caliper track: the fits take the 2 % and 98 %
// values of the finger readings, of the whole pass or of the rows on screen.
class MfcImageScaleWidget : public BaseImageScaleWidget
{
  Q_OBJECT

public:
  MfcImageScaleWidget(QWidget* parent, CombinedDataViewWidget* frame, ScaleItemParameters const& parameters);

  void OnFitEntireInterval() override;
  void OnFitVisibleInterval() override;
};

// The modal colour-scale dialog of a caliper track: a histogram of the finger
// values on screen with the colour interval as a band, the interval's ends,
// and the two fits. Apply and OK hand the interval's centre and half-width to
// the track as its colour scale.
class MfcImageScaleDialog : public QDialog
{
  Q_OBJECT

public:
  MfcImageScaleDialog(QWidget* parent, MfcCombinedViewWidget* frame, MFCaliperDataView const* view);
  ~MfcImageScaleDialog() override;

  StepChart* GetChart() const { return chart_; }
  QDialogButtonBox* GetButtonBox() const { return button_box_; }
  BaseImageScaleWidget* GetScaleWidget() const { return scale_widget_; }

public slots:
  void OnApply();
  void OnAccept();
  void OnScaleChange(bool is_valid);
  // Rewrites the numbers shown in the settings number format, which has just changed.
  void OnSeparatorChanged();

private:
  void GenerateHistogram(QVBoxLayout* layout, MFCaliperDataView const* view);

  MfcCombinedViewWidget* frame_;
  StepChart* chart_ = nullptr;
  QDialogButtonBox* button_box_ = nullptr;
  BaseImageScaleWidget* scale_widget_ = nullptr;
  std::vector<float> counts_;
  std::vector<float> centres_;
  // The number format the fields were written in.
  QLocale number_locale_;
};
