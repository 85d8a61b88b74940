#pragma once

#include <QDialog>

#include <vector>

class BaseImageScaleWidget;
class ColorScaleSelectorWidget;
class CombinedDataViewWidget;
class ImageCombinedViewWidget;
class ImageDataView;
class QDialogButtonBox;
class QVBoxLayout;
class StepChart;

// The colour map and colour interval of an image track, with a histogram of
// the values on screen. Apply and OK write the interval to the track; the
// caller applies the colour map after OK.
class ImageScaleDialog : public QDialog
{
  Q_OBJECT

public:
  ImageScaleDialog(QWidget* parent, ImageCombinedViewWidget* frame, ImageDataView const* view);
  ~ImageScaleDialog() override;

  QString GetColorScaleName() const;

  StepChart* GetChart() const { return chart_; }
  QDialogButtonBox* GetButtonBox() const { return button_box_; }
  BaseImageScaleWidget* GetScaleWidget() const { return scale_widget_; }
  ColorScaleSelectorWidget* GetColorScaleSelector() const { return selector_; }

public slots:
  void OnScaleChange(bool is_valid);
  void OnApply();
  void OnAccept();

private:
  void GenerateHistogram(QVBoxLayout* layout, ImageDataView const* view);

  CombinedDataViewWidget* frame_;
  StepChart* chart_ = nullptr;
  QDialogButtonBox* button_box_ = nullptr;
  BaseImageScaleWidget* scale_widget_ = nullptr;
  ColorScaleSelectorWidget* selector_ = nullptr;
  std::vector<float> counts_;
  std::vector<float> centres_;
};
