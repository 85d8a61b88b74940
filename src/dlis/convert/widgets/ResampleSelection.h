#pragma once

#include "dlis/convert/ExportResolutionSettings.h"

#include <QButtonGroup>
#include <QWidget>

#include <map>

class CustomResolutionWidget;
class DLIS_File;
class QRadioButton;

// How the output is sampled: each frame at its own index, every frame on the
// index of one depth frame, or a regular index with a typed step.
class ResampleSelection : public QWidget {
  Q_OBJECT

 public:
  explicit ResampleSelection(DLIS_File const& file);

  ExportResolutionSettings GetConversionResolution() const;
  CustomResolutionWidget* GetCustomWidget() const { return custom; }

 public slots:
  void OnNativeResolutionButtonToggled(bool checked);
  void OnFixedResolutionButtonToggled(bool checked);

 signals:
  void InputValid_signal(bool input_ok);

 private:
  std::map<QRadioButton const*, ExportResolutionSettings> settings;
  QButtonGroup group;
  CustomResolutionWidget* custom = nullptr;
};
