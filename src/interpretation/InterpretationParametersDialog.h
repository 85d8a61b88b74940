#pragma once

#include <QDialog>
#include <QHash>
#include <QLocale>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

class BaseDepthDataChannel;
class DataFacade;
class InterpretationParameters;
class LogPassIdentifier;
class QLineEdit;
class Ui_InterpretationParametersDialog;
struct InterpretationInputs;

// Edits the interpretation parameters of one survey, copies values from other
// surveys and runs "Generate Interpretation" with the values shown. OK stores
// the record; Cancel discards the edits (generated channels stay).
//
// Numeric fields show rounded texts; each keeps the exact value behind the
// text the dialog wrote, and reads it back while the text is unchanged.
class InterpretationParametersDialog : public QDialog
{
  Q_OBJECT

public:
  // Throws std::invalid_argument when the survey has no spinner or no
  // line-speed channel.
  InterpretationParametersDialog(DataFacade& frame, int surveyKey);
  ~InterpretationParametersDialog() override;

  void accept() override;

  void SetInterpretationParameters(InterpretationParameters const& parameters);
  InterpretationParameters GetInterpretationParameters() const;

  // The values the fields hold; a field whose text is no number reads 0, which
  // OK and "Generate Interpretation" never take (they refuse such text first).
  int GetTotalFlowRate() const;
  float GetVPCF() const;
  float GetSlopePos() const;
  float GetSlopeNeg() const;
  float GetThresholdPos() const;
  float GetThresholdNeg() const;
  float GetFixedId() const;
  bool GetUseFixedId() const;
  bool GetUseSecondCaliper() const;
  std::shared_ptr<BaseDepthDataChannel const> GetSpinnerDataChannel(LogPassIdentifier const& pass) const;
  std::shared_ptr<BaseDepthDataChannel const> GetCableSpeedDataChannel(LogPassIdentifier const& pass) const;
  std::shared_ptr<BaseDepthDataChannel const> GetCaliper1DataChannel(LogPassIdentifier const& pass) const;
  std::shared_ptr<BaseDepthDataChannel const> GetCaliper2DataChannel(LogPassIdentifier const& pass) const;

  // The inputs of "Generate Interpretation" as the controls hold them now.
  InterpretationInputs GetInterpretationInputs() const;

public slots:
  void OnGenerateInterpretation();
  void OnCopyOtherFlowRate();
  void OnCopyOtherVPCF();
  void OnCopyNegSlope();
  void OnCopyPosSlope();
  void OnCopyPosThreshold();
  void OnCopyNegThreshold();
  void OnCopyAll();
  void OnSurveyUpClicked();
  void OnSurveyDownClicked();
  // Rewrites every number shown in the settings number format, which has just
  // changed; the values behind them stay.
  void OnSeparatorChanged();

private:
  void InitializeDialog();
  void InitializeSpinnerComboBox();
  void InitializeLineSpeedComboBox();
  void InitializeCaliperComboBoxes(InterpretationParameters const& parameters);
  void InitializeOtherSurveys();
  void SetOtherSurveyButtons(int surveyKey);
  QList<int> OtherSurveyKeys() const;
  // The main window's current pass when it is a depth pass of this survey.
  std::optional<LogPassIdentifier> CurrentDepthPass() const;

  // Writes a number with the given decimals and remembers the exact value.
  void WriteNumber(QLineEdit* edit, float value, int decimals);
  void WriteInteger(QLineEdit* edit, int value);
  // The exact value while the text is the one written, else the text read in
  // the settings number format; nothing when the text is no such number.
  std::optional<float> ReadNumber(QLineEdit const* edit) const;
  // The surface rate: a whole number, 0 (no surface rate) when empty; nothing
  // when the text is no whole number in the settings number format.
  std::optional<int> ReadFlowRate() const;
  // OK and "Generate Interpretation" take no field whose text is not read as
  // shown: when there are any, a box names each of them and this returns true.
  bool RefusedNumbersShown() const;
  std::shared_ptr<BaseDepthDataChannel const> PassChannel(LogPassIdentifier const& pass, QString const& name) const;

  std::unique_ptr<Ui_InterpretationParametersDialog> form_;
  DataFacade& frame_;
  int surveyKey_;
  int otherSurveyKey_ = -1;
  QHash<QLineEdit const*, std::pair<QString, float>> written_;
  // The number format the fields were written in.
  QLocale numberLocale_;
};
