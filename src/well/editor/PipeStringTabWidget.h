#pragma once

#include "model/core/Depth.h"
#include "well/PipeString.h"

#include <QString>
#include <QTabWidget>
#include <QWidget>

#include <utility>
#include <vector>

class PipeComponentTable;
class PipeStringData;
class QCheckBox;
class QGroupBox;
class QLineEdit;

// The set depth of a pipe string that has not been given one (-9999 m). Set
// depths below this plus one metre count as not entered.
extern const Depth INVALID_SET_DEPTH;

// One pipe string: name, set depth, tubing flag, outer cement and the
// components. Depths that are shown rounded are read back at full precision
// while their text is untouched.
class IndividualPipeStringTabWidget : public QWidget
{
public:
  explicit IndividualPipeStringTabWidget(PipeString const& string);

  QString GetName() const;
  PipeComponentTable* GetPipeComponentTable() { return component_table_; }
  void InitializeOutsideCementData(QGroupBox* box, PipeString const& string);
  // Cement top and bottom, top first; throws std::invalid_argument for an
  // edited field that does not parse or a depth that was never set.
  std::pair<Depth, Depth> UpdateOutsideCementDepths() const;
  // Throws std::invalid_argument for a bad set depth, cement depth or length.
  PipeString GetPipeString() const;

private:
  static void MarkField(QLineEdit* edit, bool valid);

  QLineEdit* set_depth_le_ = nullptr;
  QLineEdit* name_le_ = nullptr;
  QCheckBox* tubing_cb_ = nullptr;
  PipeComponentTable* component_table_ = nullptr;
  QLineEdit* cement_description_le_ = nullptr;
  QLineEdit* cement_bottom_le_ = nullptr;
  QLineEdit* cement_top_le_ = nullptr;
  Depth cement_top_;
  Depth cement_bottom_;
  QString cement_bottom_text_;
  QString cement_top_text_;
  Depth set_depth_;
  QString set_depth_text_;
};

// One tab per pipe string. A tab keeps the title it was created with.
class MainPipeStringTabWidget : public QTabWidget
{
public:
  explicit MainPipeStringTabWidget(PipeStringData const& data);

  int AddPipeString(QString const& name, Depth const& setDepth, bool isTubing);
  PipeComponentTable* GetCurrentPipeComponentTable();
  // Throws std::logic_error without a tab.
  PipeString GetCurrentPipeString();
  void DeleteCurrentPipeStringTab();
  IndividualPipeStringTabWidget* GetCurrentTabWidget();
  std::vector<PipeString> GetPipeStringData() const;

private:
  int AddPage(PipeString const& string);
};
