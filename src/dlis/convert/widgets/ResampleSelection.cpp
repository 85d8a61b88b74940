/*
 * Builds a radio-button choice of how the export is resampled and maps each button to its
 * settings: mode 0 keeps each frame's native index, mode 1 uses a named depth frame as reference,
 * and mode 2 uses the step typed in the custom widget. GetConversionResolution looks up the
 * group's checked button in that map. The toggle slots keep InputValid_signal in step with the
 * choice, and the custom widget's own signal is forwarded while its step is being typed.
 */
#include "dlis/convert/widgets/ResampleSelection.h"

#include "dlis/DLIS_File.h"
#include "dlis/convert/widgets/CustomResolutionWidget.h"
#include "model/core/Corevantis.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

ResampleSelection::ResampleSelection(DLIS_File const& file) {
  group.setExclusive(true);
  auto* layout = new QVBoxLayout(this);
  auto* native = new QRadioButton(
      QStringLiteral("Extract data in native index(depth/time) resolution. \n\t* Each Log Section will have its own file"),
      this);
  native->setChecked(true);
  group.addButton(native);
  // Native starts checked, so GetConversionResolution finds a checked button from the start.
  settings[native] = ExportResolutionSettings{0, QString()};
  connect(native, &QRadioButton::toggled, this, &ResampleSelection::OnNativeResolutionButtonToggled);
  layout->addWidget(native);
  layout->addWidget(new QLabel(
      QStringLiteral("\nResample Log Sections and merge them into one file. Use following log section as depth reference"),
      this));

  for (std::string const& frame : file.GetFrameNames()) {
    if (!file.IsDepthIndex(frame)) break;
    // Each frame's spacing in its own index unit; a frame without a known
    // index unit cannot be the reference.
    double factor = 1.0;
    QString nominal;
    try {
      factor = file.GetIndexConversionFactor(frame);
      nominal = QString::fromStdString(file.GetNominalIndexUnit(frame).ToString());
    } catch (std::exception const&) {
      continue;
    }
    const std::optional<double> spacing = file.GetFrameSpacing(frame);
    const QString resolution =
        spacing ? Corevantis::FloatTypeToString(float(*spacing * factor), 4, false) : QStringLiteral("undefined");
    auto* button = new QRadioButton(QString::fromStdString(frame) + QStringLiteral("  -  ") + resolution + nominal +
                                        QStringLiteral(" depth resolution"),
                                    this);
    group.addButton(button);
    settings[button] = ExportResolutionSettings{1, QString::fromStdString(frame)};
    // Frame buttons share the native slot, because choosing a reference frame needs no typed input
    // and so always reports valid.
    connect(button, &QRadioButton::toggled, this, &ResampleSelection::OnNativeResolutionButtonToggled);
    layout->addWidget(button);
  }

  // The step is typed in the preferred index unit (seconds for a time index).
  custom = new CustomResolutionWidget(group, QString::fromStdString(file.GetPreferredIndexUnit().ToString()));
  custom->setParent(this);
  // The key is the custom widget's own radio button, so checking it makes the lookup land on mode
  // 2.
  settings[custom->GetButton()] = ExportResolutionSettings{2, QString()};
  connect(custom, &CustomResolutionWidget::toggled, this, &ResampleSelection::OnFixedResolutionButtonToggled);
  connect(custom, &CustomResolutionWidget::InputValid_signal, this, &ResampleSelection::InputValid_signal);
  layout->addWidget(custom);
}

ExportResolutionSettings ResampleSelection::GetConversionResolution() const {
  // at() throws std::out_of_range if the checked button is not a key in the map.
  ExportResolutionSettings result = settings.at(static_cast<QRadioButton const*>(group.checkedButton()));
  // The step is read from the widget at call time, so it is the text as typed now.
  if (result.mode == 2) result.text = custom->GetResolution();
  return result;
}

void ResampleSelection::OnNativeResolutionButtonToggled(bool checked) {
  // Only the newly checked button reports; the toggle of the button being unchecked is ignored.
  if (checked) emit InputValid_signal(true);
}

void ResampleSelection::OnFixedResolutionButtonToggled(bool checked) {
  custom->DisableInput(!checked);
  if (checked) emit InputValid_signal(custom->ValidInput());
}
