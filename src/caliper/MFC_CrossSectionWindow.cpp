/*
 * Builds the cross-section window around an MFC_CrossSection plot. It keeps the ID, OD and scale
 * fields in line with the plot and with the settings' number format. A field holds either a number
 * written by code, whose exact value is kept behind its rounded text, or text the user typed,
 * which is read through fieldLocale_; FieldValue picks between the two. ApplyNominalDiameters
 * pushes the field values into the plot. reportedDiameters_ holds the last pair that was set or
 * reported, so only edits that change the value emit NominalDiametersChanged_Signal.
 */
#include "caliper/MFC_CrossSectionWindow.h"

#include "caliper/MFC_CrossSection.h"
#include "model/core/Corevantis.h"
#include "model/core/CorevantisWidgets.h"
#include "model/core/NumberValidator.h"
#include "model/core/SettingsSingleton.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The number in the field as the format reads it; 0 when it holds none.
double ParseField(QLineEdit const* field, QLocale const& locale, bool* ok = nullptr)
{
  // A locale that cannot read the text gives 0 with ok set to false.
  bool parsed = false;
  double const value = locale.toDouble(field->text(), &parsed);
  if (ok != nullptr)
    *ok = parsed;
  return parsed ? value : 0.0;
}

}  // namespace

MFC_CrossSectionWindow::MFC_CrossSectionWindow(QString const& title,
                                               std::shared_ptr<std::vector<float>> valuesAtCursor,
                                               float scaleRadius)
    : QWidget(nullptr), defaultScaleRadius_(scaleRadius)
{
  // Each field is half an inch of screen wide.
  int const fieldWidth = static_cast<int>(0.5 * Corevantis::DPI_Y);

  crossSection_ = new MFC_CrossSection(std::move(valuesAtCursor), scaleRadius);
  crossSection_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

  auto* nominalBox = new QGroupBox(QStringLiteral("Nominal Pipe Diameters"));
  auto* nominalRow = new QHBoxLayout(nominalBox);
  idField_ = new QLineEdit;
  idField_->setObjectName(QStringLiteral("idField"));
  odField_ = new QLineEdit;
  odField_->setObjectName(QStringLiteral("odField"));
  idField_->setFixedWidth(fieldWidth);
  odField_->setFixedWidth(fieldWidth);
  auto* applyNominal = new QPushButton(QStringLiteral("Apply Nominal Diameters"));
  auto* usePipeData = new QCheckBox(QStringLiteral("Use WellSketch pipe data if available"));
  nominalRow->addWidget(new QLabel(QStringLiteral("ID: ")));
  nominalRow->addWidget(idField_);
  nominalRow->addWidget(new QLabel(QStringLiteral("OD: ")));
  nominalRow->addWidget(odField_);
  nominalRow->addWidget(new QLabel(QStringLiteral(" in")));
  nominalRow->addWidget(applyNominal);
  nominalRow->addStretch(12);
  nominalRow->addWidget(usePipeData);

  auto* scaleBox = new QGroupBox(QStringLiteral("Maximum Diameter Scale"));
  auto* scaleRow = new QHBoxLayout(scaleBox);
  scaleField_ = new QLineEdit;
  scaleField_->setObjectName(QStringLiteral("scaleField"));
  scaleField_->setFixedWidth(fieldWidth);
  // The scale field shows a diameter, which is twice the radius.
  WriteScaleField(scaleRadius);
  auto* applyScale = new QPushButton(QStringLiteral("Apply Scale"));
  auto* resetScale = new QPushButton(QStringLiteral("Reset Scale"));
  scaleRow->addWidget(scaleField_);
  scaleRow->addWidget(new QLabel(QStringLiteral("inch diameter")));
  scaleRow->addWidget(applyScale);
  scaleRow->addWidget(resetScale);
  scaleRow->addStretch(2);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(crossSection_);
  layout->addWidget(nominalBox);
  layout->addWidget(scaleBox);

  // Only the ID and OD fields get a validator; OnSetScaleRadius checks the scale field itself.
  InstallValidator();

  connect(applyNominal, &QPushButton::clicked, this, &MFC_CrossSectionWindow::ApplyNominalDiameters);
  connect(idField_, &QLineEdit::returnPressed, this, &MFC_CrossSectionWindow::ApplyNominalDiameters);
  connect(odField_, &QLineEdit::returnPressed, this, &MFC_CrossSectionWindow::ApplyNominalDiameters);
  connect(idField_, &QLineEdit::textEdited, this, &MFC_CrossSectionWindow::ReportDiametersChange);
  connect(odField_, &QLineEdit::textEdited, this, &MFC_CrossSectionWindow::ReportDiametersChange);
  connect(applyScale, &QPushButton::clicked, this, &MFC_CrossSectionWindow::OnSetScaleRadius);
  connect(scaleField_, &QLineEdit::returnPressed, this, &MFC_CrossSectionWindow::OnSetScaleRadius);
  connect(resetScale, &QPushButton::clicked, this, &MFC_CrossSectionWindow::OnResetScale);
  connect(this, &MFC_CrossSectionWindow::UpdateCrossSection_Signal, crossSection_,
          &MFC_CrossSection::OnUpdateCrossSection);
  connect(usePipeData, &QCheckBox::stateChanged, crossSection_, &MFC_CrossSection::OnUsePipeDataChanged);

  // The box is checked after the connection above, so the plot's preference follows it.
  usePipeData->setChecked(true);
  // The default diameters are read as their texts are.
  idField_->setText(Corevantis::FloatTypeToString(3.958f, 3, false));
  odField_->setText(Corevantis::FloatTypeToString(4.5f, 3, false));
  // The default texts are parsed with this locale in the next call, so it is set first.
  fieldLocale_ = SettingsSingleton::Instance()->GetLocale();
  ApplyNominalDiameters();
  // Recorded now, so the first edit is compared with the defaults rather than with (0, 0).
  reportedDiameters_ = GetDiameters();

  resize(static_cast<int>(7.5 * Corevantis::DPI_X), static_cast<int>(7.5 * Corevantis::DPI_Y));
  setWindowTitle(title + QStringLiteral("   - Cross Section"));
  hide();
}

void MFC_CrossSectionWindow::InstallValidator()
{
  // One validator for both diameter fields, in the format the fields are
  // written in, so that a decimal comma can be typed where the settings use it.
  auto* validator = new NumberValidator(this);
  idField_->setValidator(validator);
  odField_->setValidator(validator);
  // The old validator is deleted only after both fields point to the new one, so no field is left
  // holding a freed validator.
  delete validator_;
  validator_ = validator;
}

void MFC_CrossSectionWindow::ApplyNominalDiameters()
{
  bool idOk = false;
  bool odOk = false;
  double const id = FieldValue(idField_, &idOk);
  double const od = FieldValue(odField_, &odOk);
  // Both fields must parse; one unreadable field leaves the plot's nominal circles unchanged.
  if (!idOk || !odOk)
    return;
  crossSection_->SetNominalDiameters(Diameter(id), Diameter(od));
}

void MFC_CrossSectionWindow::SetDiameters(double id, double od)
{
  ShowDiameter(idField_, id);
  ShowDiameter(odField_, od);
  // Applying and then recording the pair means this change from code never emits
  // NominalDiametersChanged_Signal.
  ApplyNominalDiameters();
  reportedDiameters_ = GetDiameters();
}

void MFC_CrossSectionWindow::ReportDiametersChange()
{
  std::pair<double, double> const now = GetDiameters();
  // An edit that leaves the value unchanged emits nothing, such as adding a trailing zero to turn
  // 4.5 into 4.50.
  if (now == reportedDiameters_)
    return;
  reportedDiameters_ = now;
  emit NominalDiametersChanged_Signal();
}

void MFC_CrossSectionWindow::ShowDiameter(QLineEdit* field, double value)
{
  Corevantis::ShowNumber(field, Corevantis::FloatTypeToString(static_cast<float>(value), 3, false), value);
}

double MFC_CrossSectionWindow::FieldValue(QLineEdit const* field, bool* ok) const
{
  // A field still showing a number written by code returns that exact value instead of parsing its
  // rounded text.
  if (Corevantis::ShowsItsNumber(field))
    return Corevantis::NumberFieldValue(field, ok);
  return ParseField(field, fieldLocale_, ok);
}

std::pair<double, double> MFC_CrossSectionWindow::GetDiameters() const
{
  auto const diameter = [this](QLineEdit const* field) {
    // A typed diameter has single precision; a shown one stays as it was given.
    double const value = FieldValue(field);
    // For example, a typed 3.958 becomes double(3.958f), not the double 3.958.
    return Corevantis::ShowsItsNumber(field) ? value : static_cast<double>(static_cast<float>(value));
  };
  return {diameter(idField_), diameter(odField_)};
}

float MFC_CrossSectionWindow::GetScaleRadius() const
{
  return crossSection_->GetScaleRadius();
}

void MFC_CrossSectionWindow::WriteScaleField(float scaleRadius)
{
  Corevantis::ShowNumber(scaleField_, Corevantis::FloatTypeToString(2.0f * scaleRadius, 3, false),
                         2.0 * static_cast<double>(scaleRadius));
}

void MFC_CrossSectionWindow::OnSetScaleRadius()
{
  bool ok = false;
  // The field holds a diameter, so halving it gives the radius: 9 in becomes 4.5.
  float const radius = static_cast<float>(0.5 * FieldValue(scaleField_, &ok));
  // A scale of 0, below 0 or no number at all would put every finger at
  // infinity: refused.
  if (!ok || !std::isfinite(radius) || !(radius > 0.0f))
  {
    // Rejected input is overwritten with the current scale, so the field and the plot agree.
    WriteScaleField(crossSection_->GetScaleRadius());
    return;
  }
  crossSection_->SetScaleRadius(radius);
}

void MFC_CrossSectionWindow::OnResetScale()
{
  WriteScaleField(defaultScaleRadius_);
  // The field and the plot both go back to the radius given to the constructor.
  crossSection_->SetScaleRadius(defaultScaleRadius_);
}

void MFC_CrossSectionWindow::OnSeparatorChanged()
{
  // The validator is rebuilt for the new separator before any field is read again.
  InstallValidator();
  for (QLineEdit* field : {idField_, odField_, scaleField_})
  {
    bool ok = false;
    // Numbers written by code are rewritten from their stored values. Typed text is read with the
    // old locale, which fieldLocale_ still holds, and rewritten in the new format. Text that
    // cannot be read is left as it is.
    bool const shown = Corevantis::ShowsItsNumber(field);
    double const value = FieldValue(field, &ok);
    if (shown)
      ShowDiameter(field, value);
    else if (ok)
      field->setText(Corevantis::FloatTypeToString(static_cast<float>(value), 3, false));
  }
  // Updated only after the loop, because the loop must read typed texts in the format they were
  // written in.
  fieldLocale_ = SettingsSingleton::Instance()->GetLocale();
}
