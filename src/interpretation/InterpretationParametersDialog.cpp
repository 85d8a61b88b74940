/*
 * Dialog that edits one survey's stored interpretation parameters and runs the interpretation from
 * its current controls. The constructor fills the number fields from the stored record and the
 * channel lists from the current depth pass, and offers another survey's values for copying. Every
 * number written by the code is remembered in written_ with its exact value, so text the user
 * leaves unchanged reads back unrounded. Both accept and OnGenerateInterpretation first pass the
 * fields through RefusedNumbersShown. OK saves only a changed record, while Generate builds
 * InterpretationInputs from the controls and reports any failure in a message box.
 */
#include "interpretation/InterpretationParametersDialog.h"

#include "ui_InterpretationParametersDialog.h"

#include "browser/DataFacade.h"
#include "interpretation/ChannelFinders.h"
#include "interpretation/ChannelUnits.h"
#include "interpretation/InterpretationComputation.h"
#include "interpretation/InterpretationParameters.h"
#include "model/BaseDepthDataChannel.h"
#include "model/LogPassIdentifier.h"
#include "model/core/Corevantis.h"
#include "model/core/CorevantisWidgets.h"
#include "model/core/SettingsSingleton.h"

#include <QMessageBox>
#include <QStyle>

#include <muParser.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace
{
// Decimals of the numeric fields as they are shown.
constexpr int RATE_DECIMALS = 2;   // VPCF, thresholds, fixed ID
constexpr int SLOPE_DECIMALS = 3;  // slopes

QString Number(float value, int decimals)
{
  return Corevantis::FloatTypeToString(value, decimals, false);
}

// A failure of "Generate Interpretation", or the fields OK and Generate refuse:
// its text in a box of its own.
void ShowFailure(QString const& text)
{
  // No icon and no title; exec blocks until the box is closed.
  QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
  box.exec();
}
} // namespace

InterpretationParametersDialog::InterpretationParametersDialog(DataFacade& frame, int surveyKey)
    : QDialog(nullptr), form_(std::make_unique<Ui_InterpretationParametersDialog>()), frame_(frame),
      surveyKey_(surveyKey)
{
  form_->setupUi(this);
  // Stored before any number is written, because OnSeparatorChanged reformats text from the locale
  // held here.
  numberLocale_ = SettingsSingleton::Instance()->GetLocale();
  Corevantis::SetWindowSize(this, 0.4f, 0.4f);
  for (QLineEdit* edit : {form_->vpcf_le, form_->threshold_pos_le, form_->threshold_neg_le, form_->slope_pos_le,
                          form_->slope_neg_le, form_->fixed_id_le})
    Corevantis::SetUpNumberField(edit);
  // The formulas are not part of the stored record, so every opening starts from the defaults.
  form_->flow_velocity_expression_te->setPlainText(DefaultFlowVelocityFormula());
  form_->flow_rate_expression_te->setPlainText(DefaultFlowRateFormula());
  // Can throw when the current pass has no spinner or the survey has no line-speed channel, and
  // the exception then leaves the constructor.
  InitializeDialog();
}

InterpretationParametersDialog::~InterpretationParametersDialog() = default;

void InterpretationParametersDialog::InitializeDialog()
{
  InterpretationParameters const record = frame_.GetInterpretationParameters(surveyKey_);
  // Only the six numeric fields are written here. The fixed ID is written below, and the lists are
  // filled afterwards.
  SetInterpretationParameters(record);
  InitializeSpinnerComboBox();
  InitializeLineSpeedComboBox();
  // Set before InitializeCaliperComboBoxes, which may then force "Fixed" when the pass has no
  // caliper.
  if (record.GetUseFixedId())
    form_->use_fixed_id_rb->setChecked(true);
  else
    form_->use_caliper_rb->setChecked(true);
  WriteNumber(form_->fixed_id_le, record.GetFixedIdValue(), RATE_DECIMALS);
  form_->second_caliper_check_box->setChecked(record.GetUseSecondCaliper());
  InitializeCaliperComboBoxes(record);
  InitializeOtherSurveys();
}

void InterpretationParametersDialog::InitializeSpinnerComboBox()
{
  std::optional<LogPassIdentifier> const pass = CurrentDepthPass();
  if (!pass)
    return;
  auto const found = SpinnerData::FindSpinnerDataChannels(frame_, *pass);
  // Without a current depth pass the list stays empty. A pass without spinners throws instead.
  if (found.empty())
    throw std::invalid_argument("No spinner channels found");
  for (auto const& [mnemonic, unitIndex] : found)
    form_->spinner_mnem_cb->addItem(mnemonic);
  if (found.size() == 1)
    form_->spinner_mnem_cb->setEnabled(false);
}

void InterpretationParametersDialog::InitializeLineSpeedComboBox()
{
  LineSpeedData const lineSpeed(frame_, surveyKey_);
  if (lineSpeed.GetLineSpeedCount() == 0)
    throw std::invalid_argument("No line-speed channels found");
  // Each channel keeps its unit as read, shown beside the list: every channel
  // offered computes, and one of no known speed unit is used as ft/min.
  LogPassIdentifier const firstPass(surveyKey_, frame_.GetDepthLogIdentifierHashes(surveyKey_).front());
  // Each item carries its channel's unit as read from the survey's first depth pass, or an empty
  // unit when that pass lacks the channel. The label shows that unit's caption and follows the
  // current item.
  for (std::size_t n = 0; n < lineSpeed.GetLineSpeedCount(); ++n)
  {
    QString const& mnemonic = lineSpeed.GetLineSpeedPair(n).first;
    auto const channel = PassChannel(firstPass, mnemonic);
    form_->cable_speed_mnem_cb->addItem(mnemonic, channel ? channel->GetCurveInfo().unit : QString());
  }
  auto const showUnit = [this] {
    form_->cable_speed_mnem_label->setText(
        interpretation::LinespeedUnitCaption(form_->cable_speed_mnem_cb->currentData().toString()));
  };
  connect(form_->cable_speed_mnem_cb, &QComboBox::currentIndexChanged, this, showUnit);
  showUnit();
  if (lineSpeed.GetLineSpeedCount() == 1)
    form_->cable_speed_mnem_cb->setEnabled(false);
}

void InterpretationParametersDialog::InitializeCaliperComboBoxes(InterpretationParameters const& parameters)
{
  std::optional<LogPassIdentifier> const pass = CurrentDepthPass();
  if (!pass)
    return;
  auto const found = CaliperData::FindCaliperDataChannels(frame_, *pass);
  // Without calipers, "Fixed" is forced and the caliper frame is disabled, whatever the record
  // says.
  if (found.empty())
  {
    form_->use_fixed_id_rb->setChecked(true);
    form_->use_caliper_rb->setChecked(false);
    form_->caliper_datachannel_selection_frame->setEnabled(false);
    return;
  }
  for (auto const& [mnemonic, unitIndex] : found)
  {
    form_->cal_1_cb->addItem(mnemonic);
    form_->cal_2_cb->addItem(mnemonic);
  }
  // A stored name that is absent leaves the first entry selected. With no stored second name, the
  // second list defaults to its second entry, so the two calipers differ.
  int const first = form_->cal_1_cb->findText(parameters.GetFirstCaliperMnem());
  if (first >= 0)
    form_->cal_1_cb->setCurrentIndex(first);
  if (!parameters.GetSecondCaliperMnem().isEmpty())
  {
    int const second = form_->cal_2_cb->findText(parameters.GetSecondCaliperMnem());
    if (second >= 0)
      form_->cal_2_cb->setCurrentIndex(second);
  }
  else if (form_->cal_2_cb->count() > 1)
  {
    form_->cal_2_cb->setCurrentIndex(1);
  }
}

std::optional<LogPassIdentifier> InterpretationParametersDialog::CurrentDepthPass() const
{
  // A survey without passes, or a time log selected, leaves the lists empty.
  std::optional<LogPassIdentifier> const pass = frame_.GetCurrentLogPassIdentifier();
  // A pass counts only if it belongs to this survey and its hash is among the survey's depth
  // passes.
  if (!pass || pass->surveyKey != surveyKey_ || !frame_.GetDepthLogIdentifierHashes(surveyKey_).contains(pass->hash))
    return std::nullopt;
  return pass;
}

QList<int> InterpretationParametersDialog::OtherSurveyKeys() const
{
  QList<int> keys = frame_.GetAllSurveyKeys();
  // Ascending keys with this survey removed; the up and down buttons walk this order.
  std::sort(keys.begin(), keys.end());
  keys.removeAll(surveyKey_);
  return keys;
}

void InterpretationParametersDialog::InitializeOtherSurveys()
{
  QList<int> const others = OtherSurveyKeys();
  if (others.isEmpty())
  {
    form_->other_surveys_gb->setEnabled(false);
    return;
  }
  // Starts at the first other survey, so up is disabled; down is enabled only when another survey
  // follows.
  SetOtherSurveyButtons(others.front());
  form_->survey_up_pb->setEnabled(false);
  form_->survey_down_pb->setEnabled(others.size() > 1);
  connect(form_->survey_up_pb, &QPushButton::clicked, this, &InterpretationParametersDialog::OnSurveyUpClicked);
  connect(form_->survey_down_pb, &QPushButton::clicked, this, &InterpretationParametersDialog::OnSurveyDownClicked);
}

void InterpretationParametersDialog::SetOtherSurveyButtons(int surveyKey)
{
  // The copy slots read this key when clicked, not when the buttons were labelled.
  otherSurveyKey_ = surveyKey;
  QStyle* const style = this->style();
  form_->survey_up_pb->setIcon(style->standardIcon(QStyle::SP_ArrowUp));
  form_->survey_down_pb->setIcon(style->standardIcon(QStyle::SP_ArrowDown));
  QIcon const left = style->standardIcon(QStyle::SP_ArrowLeft);
  for (QPushButton* button : {form_->copy_surface_rate_pb, form_->copy_vpcf_pb, form_->copy_pos_threshold_pb,
                              form_->copy_neg_threshold_pb, form_->copy_pos_slope_pb, form_->copy_neg_slope_pb,
                              form_->copy_all_pb})
    button->setIcon(left);
  form_->filler_pb->setStyleSheet("background-color: rgba(255,255,255,0);");

  form_->other_surveys_gb->setTitle(frame_.GetSurveyName(surveyKey));
  InterpretationParameters const other = frame_.GetInterpretationParameters(surveyKey);
  // The button texts show the other survey's values with the same decimals as the fields.
  form_->copy_surface_rate_pb->setText(QString::number(other.GetFlowRate()));
  form_->copy_vpcf_pb->setText(Number(other.GetVpcf(), RATE_DECIMALS));
  form_->copy_pos_threshold_pb->setText(Number(other.GetThresholdPos(), RATE_DECIMALS));
  form_->copy_neg_threshold_pb->setText(Number(other.GetThresholdNeg(), RATE_DECIMALS));
  form_->copy_pos_slope_pb->setText(Number(other.GetSlopePos(), SLOPE_DECIMALS));
  form_->copy_neg_slope_pb->setText(Number(other.GetSlopeNeg(), SLOPE_DECIMALS));

  // SetOtherSurveyButtons runs on every navigation and every separator change. UniqueConnection
  // keeps each button connected once, so one click copies once.
  auto const unique = Qt::UniqueConnection;
  using Dialog = InterpretationParametersDialog;
  connect(form_->copy_surface_rate_pb, &QPushButton::clicked, this, &Dialog::OnCopyOtherFlowRate, unique);
  connect(form_->copy_vpcf_pb, &QPushButton::clicked, this, &Dialog::OnCopyOtherVPCF, unique);
  connect(form_->copy_pos_threshold_pb, &QPushButton::clicked, this, &Dialog::OnCopyPosThreshold, unique);
  connect(form_->copy_neg_threshold_pb, &QPushButton::clicked, this, &Dialog::OnCopyNegThreshold, unique);
  connect(form_->copy_pos_slope_pb, &QPushButton::clicked, this, &Dialog::OnCopyPosSlope, unique);
  connect(form_->copy_neg_slope_pb, &QPushButton::clicked, this, &Dialog::OnCopyNegSlope, unique);
  connect(form_->copy_all_pb, &QPushButton::clicked, this, &Dialog::OnCopyAll, unique);
}

void InterpretationParametersDialog::OnSurveyUpClicked()
{
  QList<int> const others = OtherSurveyKeys();
  qsizetype const index = others.indexOf(otherSurveyKey_);
  // A key not in the list, or the first one, does nothing. For example, with others {2, 5, 7} at
  // 7, up moves to 5 and stays enabled because index 1 > 0; a second up moves to 2 and disables
  // it.
  if (index <= 0)
    return;
  form_->survey_up_pb->setEnabled(index - 1 > 0);
  form_->survey_down_pb->setEnabled(true);
  SetOtherSurveyButtons(others.at(index - 1));
}

void InterpretationParametersDialog::OnSurveyDownClicked()
{
  QList<int> const others = OtherSurveyKeys();
  qsizetype const index = others.indexOf(otherSurveyKey_);
  // Mirror of the up case: with three others at index 0, down moves to index 1 and stays enabled
  // because 2 < 3.
  if (index < 0 || index + 1 >= others.size())
    return;
  form_->survey_down_pb->setEnabled(index + 2 < others.size());
  form_->survey_up_pb->setEnabled(true);
  SetOtherSurveyButtons(others.at(index + 1));
}

void InterpretationParametersDialog::OnCopyOtherFlowRate()
{
  // The stored record is read again at click time rather than parsed from the button text. The
  // flow rate is an integer and needs no entry in written_.
  WriteInteger(form_->flow_rate_le, frame_.GetInterpretationParameters(otherSurveyKey_).GetFlowRate());
}

void InterpretationParametersDialog::OnCopyOtherVPCF()
{
  // WriteNumber records the exact stored value, so copying 0.8333 shows "0.83" but later reads
  // back 0.8333.
  WriteNumber(form_->vpcf_le, frame_.GetInterpretationParameters(otherSurveyKey_).GetVpcf(), RATE_DECIMALS);
}

void InterpretationParametersDialog::OnCopyNegSlope()
{
  WriteNumber(form_->slope_neg_le, frame_.GetInterpretationParameters(otherSurveyKey_).GetSlopeNeg(),
              SLOPE_DECIMALS);
}

void InterpretationParametersDialog::OnCopyPosSlope()
{
  WriteNumber(form_->slope_pos_le, frame_.GetInterpretationParameters(otherSurveyKey_).GetSlopePos(),
              SLOPE_DECIMALS);
}

void InterpretationParametersDialog::OnCopyPosThreshold()
{
  WriteNumber(form_->threshold_pos_le, frame_.GetInterpretationParameters(otherSurveyKey_).GetThresholdPos(),
              RATE_DECIMALS);
}

void InterpretationParametersDialog::OnCopyNegThreshold()
{
  WriteNumber(form_->threshold_neg_le, frame_.GetInterpretationParameters(otherSurveyKey_).GetThresholdNeg(),
              RATE_DECIMALS);
}

void InterpretationParametersDialog::OnCopyAll()
{
  // Copies only the six numeric fields; the channel choices and the fixed ID stay as they are.
  SetInterpretationParameters(frame_.GetInterpretationParameters(otherSurveyKey_));
}

void InterpretationParametersDialog::OnSeparatorChanged()
{
  struct Field
  {
    QLineEdit* edit;
    int decimals;
  };
  for (Field const& field : {Field{form_->vpcf_le, RATE_DECIMALS}, Field{form_->threshold_pos_le, RATE_DECIMALS},
                             Field{form_->threshold_neg_le, RATE_DECIMALS}, Field{form_->slope_pos_le, SLOPE_DECIMALS},
                             Field{form_->slope_neg_le, SLOPE_DECIMALS}, Field{form_->fixed_id_le, RATE_DECIMALS}})
  {
    // Text still as written is rewritten from its exact value. Text the user typed is converted
    // from the old locale, which numberLocale_ still holds until the end of this method.
    auto const written = written_.constFind(field.edit);
    if (written != written_.cend() && written->first == field.edit->text())
      WriteNumber(field.edit, written->second, field.decimals);
    else
      field.edit->setText(Corevantis::ReformatNumberText(field.edit->text(), numberLocale_));
  }
  form_->flow_rate_le->setText(Corevantis::ReformatNumberText(form_->flow_rate_le->text(), numberLocale_));
  if (otherSurveyKey_ >= 0)
    SetOtherSurveyButtons(otherSurveyKey_);
  // Updated last, because every conversion above needs the previous locale.
  numberLocale_ = SettingsSingleton::Instance()->GetLocale();
}

void InterpretationParametersDialog::SetInterpretationParameters(InterpretationParameters const& parameters)
{
  // The fixed ID, the radio buttons and the channel lists are left untouched.
  WriteInteger(form_->flow_rate_le, parameters.GetFlowRate());
  WriteNumber(form_->vpcf_le, parameters.GetVpcf(), RATE_DECIMALS);
  WriteNumber(form_->threshold_pos_le, parameters.GetThresholdPos(), RATE_DECIMALS);
  WriteNumber(form_->threshold_neg_le, parameters.GetThresholdNeg(), RATE_DECIMALS);
  WriteNumber(form_->slope_pos_le, parameters.GetSlopePos(), SLOPE_DECIMALS);
  WriteNumber(form_->slope_neg_le, parameters.GetSlopeNeg(), SLOPE_DECIMALS);
}

InterpretationParameters InterpretationParametersDialog::GetInterpretationParameters() const
{
  // Unreadable numbers come back as 0 through the getters, so callers check RefusedNumbersShown
  // first.
  InterpretationParameters parameters;
  parameters.SetFlowRate(GetTotalFlowRate());
  parameters.SetVpcf(GetVPCF());
  parameters.SetThresholdPos(GetThresholdPos());
  parameters.SetThresholdNeg(GetThresholdNeg());
  parameters.SetSlopePos(GetSlopePos());
  parameters.SetSlopeNeg(GetSlopeNeg());
  parameters.SetFixedIdValue(GetFixedId());
  parameters.SetSpinnerMnem(form_->spinner_mnem_cb->currentText());
  parameters.SetCableSpeedMnem(form_->cable_speed_mnem_cb->currentText());
  parameters.SetUseFixedId(GetUseFixedId());
  parameters.SetUseSecondCaliper(GetUseSecondCaliper());
  parameters.SetFirstCaliperMnem(form_->cal_1_cb->currentText());
  parameters.SetSecondCaliperMnem(form_->cal_2_cb->currentText());
  return parameters;
}

void InterpretationParametersDialog::accept()
{
  // On a refused number the dialog stays open and nothing is saved.
  if (RefusedNumbersShown())
    return;
  // Parameters left as they were are no change to save.
  InterpretationParameters const edited = GetInterpretationParameters();
  if (edited != frame_.GetInterpretationParameters(surveyKey_))
    frame_.SetInterpretationParameters(surveyKey_, edited);
  QDialog::accept();
}

void InterpretationParametersDialog::WriteNumber(QLineEdit* edit, float value, int decimals)
{
  QString const text = Number(value, decimals);
  edit->setText(text);
  // Replaces any earlier pair for the same field.
  written_.insert(edit, {text, value});
}

void InterpretationParametersDialog::WriteInteger(QLineEdit* edit, int value)
{
  edit->setText(QString::number(value));
}

std::optional<float> InterpretationParametersDialog::ReadNumber(QLineEdit const* edit) const
{
  auto const found = written_.constFind(edit);
  // Unchanged text yields the exact written value. Otherwise the text is parsed in the current
  // settings, and a failure gives nullopt.
  if (found != written_.cend() && found->first == edit->text())
    return found->second;
  bool ok = false;
  float const value = Corevantis::StringToFloatType(edit->text(), &ok);
  if (!ok)
    return std::nullopt;
  return value;
}

std::optional<int> InterpretationParametersDialog::ReadFlowRate() const
{
  QString const text = form_->flow_rate_le->text().trimmed();
  // Empty or blank text means a surface rate of 0.
  if (text.isEmpty())
    return 0;
  bool ok = false;
  // Read as a 64-bit whole number and then checked against the int range, so "3000000000" is
  // refused rather than wrapped.
  qint64 const value = Corevantis::StringToWholeNumber(text, &ok);
  if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(value);
}

bool InterpretationParametersDialog::RefusedNumbersShown() const
{
  QStringList lines;
  if (!ReadFlowRate())
    lines.append(Corevantis::RefusedEntryText(QStringLiteral("Surface Rate"), form_->flow_rate_le->text(),
                                              QStringLiteral("enter a whole number")));
  // The example number is formatted with the current settings, so the hint shows the separators
  // the parser expects.
  QString const number =
      QStringLiteral("enter a number written as %1").arg(Corevantis::DoubleToString(1234.5, 2, false));
  struct Field
  {
    QLineEdit const* edit;
    QString name;
  };
  for (Field const& field : {Field{form_->vpcf_le, QStringLiteral("VPCF")},
                             Field{form_->threshold_pos_le, QStringLiteral("Threshold (+)")},
                             Field{form_->threshold_neg_le, QStringLiteral("Threshold (-)")},
                             Field{form_->slope_pos_le, QStringLiteral("Slope (+)")},
                             Field{form_->slope_neg_le, QStringLiteral("Slope (-)")},
                             Field{form_->fixed_id_le, QStringLiteral("Fixed internal diameter")}})
  {
    // An empty fixed diameter is no diameter (0), which only "Fixed" refuses.
    if (field.edit == form_->fixed_id_le && field.edit->text().trimmed().isEmpty())
      continue;
    if (!ReadNumber(field.edit))
      lines.append(Corevantis::RefusedEntryText(field.name, field.edit->text(), number));
  }
  // Every refused field is gathered into one box, one line per field, and true tells the caller to
  // stop.
  if (lines.isEmpty())
    return false;
  ShowFailure(lines.join(QLatin1Char('\n')));
  return true;
}

int InterpretationParametersDialog::GetTotalFlowRate() const
{
  // The value_or fallbacks matter only when a caller skips RefusedNumbersShown.
  return ReadFlowRate().value_or(0);
}

float InterpretationParametersDialog::GetVPCF() const
{
  return ReadNumber(form_->vpcf_le).value_or(0.0f);
}

float InterpretationParametersDialog::GetSlopePos() const
{
  return ReadNumber(form_->slope_pos_le).value_or(0.0f);
}

float InterpretationParametersDialog::GetSlopeNeg() const
{
  return ReadNumber(form_->slope_neg_le).value_or(0.0f);
}

float InterpretationParametersDialog::GetThresholdPos() const
{
  return ReadNumber(form_->threshold_pos_le).value_or(0.0f);
}

float InterpretationParametersDialog::GetThresholdNeg() const
{
  return ReadNumber(form_->threshold_neg_le).value_or(0.0f);
}

float InterpretationParametersDialog::GetFixedId() const
{
  return ReadNumber(form_->fixed_id_le).value_or(0.0f);
}

bool InterpretationParametersDialog::GetUseFixedId() const
{
  return form_->use_fixed_id_rb->isChecked();
}

bool InterpretationParametersDialog::GetUseSecondCaliper() const
{
  return form_->second_caliper_check_box->isChecked();
}

std::shared_ptr<BaseDepthDataChannel const> InterpretationParametersDialog::PassChannel(LogPassIdentifier const& pass,
                                                                                        QString const& name) const
{
  // Null when the pass has no channel of that name or the channel has expired.
  return frame_.GetDepthDataChannel(pass, name).lock();
}

std::shared_ptr<BaseDepthDataChannel const> InterpretationParametersDialog::GetSpinnerDataChannel(
    LogPassIdentifier const& pass) const
{
  return PassChannel(pass, form_->spinner_mnem_cb->currentText());
}

std::shared_ptr<BaseDepthDataChannel const> InterpretationParametersDialog::GetCableSpeedDataChannel(
    LogPassIdentifier const& pass) const
{
  return PassChannel(pass, form_->cable_speed_mnem_cb->currentText());
}

std::shared_ptr<BaseDepthDataChannel const> InterpretationParametersDialog::GetCaliper1DataChannel(
    LogPassIdentifier const& pass) const
{
  return PassChannel(pass, form_->cal_1_cb->currentText());
}

std::shared_ptr<BaseDepthDataChannel const> InterpretationParametersDialog::GetCaliper2DataChannel(
    LogPassIdentifier const& pass) const
{
  return PassChannel(pass, form_->cal_2_cb->currentText());
}

InterpretationInputs InterpretationParametersDialog::GetInterpretationInputs() const
{
  InterpretationInputs inputs;
  // Read from the controls at this moment, so unsaved edits are used as they are.
  inputs.velocityFormula = form_->flow_velocity_expression_te->toPlainText();
  inputs.rateFormula = form_->flow_rate_expression_te->toPlainText();
  inputs.slopePos = GetSlopePos();
  inputs.slopeNeg = GetSlopeNeg();
  inputs.thresholdPos = GetThresholdPos();
  inputs.thresholdNeg = GetThresholdNeg();
  inputs.vpcf = GetVPCF();
  inputs.surfaceRate = GetTotalFlowRate();
  inputs.spinnerMnem = form_->spinner_mnem_cb->currentText();
  inputs.cableSpeedMnem = form_->cable_speed_mnem_cb->currentText();
  inputs.useFixedId = GetUseFixedId();
  inputs.fixedId = GetFixedId();
  inputs.useSecondCaliper = GetUseSecondCaliper();
  inputs.firstCaliperMnem = form_->cal_1_cb->currentText();
  inputs.secondCaliperMnem = form_->cal_2_cb->currentText();
  return inputs;
}

void InterpretationParametersDialog::OnGenerateInterpretation()
{
  // Refused numbers stop the run before any computation.
  if (RefusedNumbersShown())
    return;
  try
  {
    // A temporary computation; its storage and view changes stay in the project after it is
    // destroyed.
    InterpretationComputation(frame_, surveyKey_, GetInterpretationInputs()).Generate();
  }
  catch (mu::ParserError const& error)
  {
    // Formula errors raised by muParser arrive here and show the parser's message. Other
    // std::exception failures show their what() text, and the dialog stays open either way.
    ShowFailure(QString::fromStdString(error.GetMsg()));
  }
  catch (std::exception const& error)
  {
    ShowFailure(QString::fromUtf8(error.what()));
  }
}
