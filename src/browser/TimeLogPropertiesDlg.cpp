/*
 * Adds a Log Depth page to the base log properties dialog. A line edit shows the depth in the
 * settings unit and takes numbers from -500 to 50000 with two decimals. GetLogDepth turns its text
 * back into a Depth, falling back to the depth the dialog opened with.
 */
#include "browser/TimeLogPropertiesDlg.h"

#include "model/core/CorevantisWidgets.h"
#include "model/core/Length.h"
#include "model/core/NumberValidator.h"
#include "model/core/SettingsSingleton.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TimeLogPropertiesDlg::TimeLogPropertiesDlg(QWidget* parent, QString const& filePath, QPen const& pen,
                                           LASHeaderSection const& version, LASHeaderSection const& wellInformation,
                                           LASHeaderSection const& curveInformation,
                                           LASHeaderSection const& parameters, LASHeaderSection const& other,
                                           Depth const& logDepth)
  : BaseLogPropertiesDlg(parent, filePath, pen, version, wellInformation, curveInformation, parameters, other),
    openedDepth(logDepth)
{
  Corevantis::SetWindowSize(this, 0.25f, 0.4f);
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  openedText = logDepth.GetString_settings_unit(2, false);
  depthEdit = new QLineEdit(openedText, page);
  auto* validator = new NumberValidator(-500.0, 50000.0, 2, depthEdit);
  validator->setNotation(QDoubleValidator::StandardNotation);
  depthEdit->setValidator(validator);
  depthEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  form->addRow(new QLabel(QStringLiteral("Log Depth") + QStringLiteral(" [") + Length::GetSettingsDepthUnit()
                              + QStringLiteral("]: "),
                          page),
               depthEdit);
  layout->addLayout(form);
  // The expanding spacer keeps the form at the top of the page.
  layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
  AddWidget(page, QStringLiteral("Log Depth"));
}

Depth TimeLogPropertiesDlg::GetLogDepth() const
{
  QString const text = depthEdit->text();
  // An untouched field returns the exact original depth, which parsing the two-decimal text would
  // round.
  if (text == openedText)
    return openedDepth;
  bool ok = false;
  Depth const depth(Length::FROM_SETTINGS_UNIT_STRING(text, &ok));
  // When the conversion reports failure, the opening depth is returned instead of the failed
  // result.
  return ok ? depth : openedDepth;
}
