/*
 * Builds the editor page for one pipe string and a tab widget that holds one such page per string.
 * Each page shows the name, set depth, tubing flag, a component table and outer-cement fields.
 * GetPipeString rebuilds a PipeString from these and throws std::invalid_argument on bad depths.
 * Depths are kept both as the stored value and as the text first shown, so an untouched field
 * returns the stored value and an edited one is parsed. MainPipeStringTabWidget adds, removes and
 * reads these pages, collecting them in tab order.
 */
#include "well/editor/PipeStringTabWidget.h"

#include "model/core/Corevantis.h"
#include "well/PipeStringData.h"
#include "well/editor/PipeComponentTable.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <stdexcept>

const Depth INVALID_SET_DEPTH(-9999.0);

// The cement depths start at plus and minus infinity, which fail the finiteness check later. So a
// string without cement data gives no cement depths until both fields are typed in.
IndividualPipeStringTabWidget::IndividualPipeStringTabWidget(PipeString const& string)
    : cement_top_(std::numeric_limits<double>::infinity()),
      cement_bottom_(-std::numeric_limits<double>::infinity()),
      set_depth_(string.GetSetDepth())
{
  component_table_ = new PipeComponentTable(string, nullptr);

  auto* fields = new QHBoxLayout();
  fields->addWidget(new QLabel(QStringLiteral("  Name   ")));
  name_le_ = new QLineEdit(string.GetName());
  fields->addWidget(name_le_);
  fields->addWidget(new QLabel(QStringLiteral("Set Depth   ")));
  // The shown text is kept so that an untouched field can be told apart from an edited one.
  set_depth_text_ = string.GetSetDepth().GetString_settings_unit(2, false);
  set_depth_le_ = new QLineEdit(set_depth_text_);
  set_depth_le_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
  fields->addWidget(set_depth_le_);
  fields->addWidget(new QLabel(Length::GetSettingsDepthUnit()));
  fields->addWidget(new QLabel(QStringLiteral("   : ")));
  tubing_cb_ = new QCheckBox(QStringLiteral("Tubing string?"));
  tubing_cb_->setChecked(string.GetIsTubing());
  fields->addWidget(tubing_cb_);

  auto* cementBox = new QGroupBox(QStringLiteral("Outside Cement"));
  InitializeOutsideCementData(cementBox, string);

  auto* column = new QVBoxLayout();
  column->setObjectName(QStringLiteral("Pipe string table layout"));
  column->addWidget(component_table_);
  column->addLayout(fields);
  column->addWidget(cementBox);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(column);
}

QString IndividualPipeStringTabWidget::GetName() const
{
  return name_le_->text();
}

void IndividualPipeStringTabWidget::InitializeOutsideCementData(QGroupBox* box, PipeString const& string)
{
  auto* layout = new QHBoxLayout(box);
  layout->addWidget(new QLabel(QStringLiteral("Description: ")));
  cement_description_le_ = new QLineEdit();
  cement_description_le_->setPlaceholderText(QStringLiteral("Leave empty for no cement"));
  layout->addWidget(cement_description_le_);
  layout->addWidget(new QLabel(QStringLiteral("Bottom: ")));
  cement_bottom_le_ = new QLineEdit();
  cement_bottom_le_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
  layout->addWidget(cement_bottom_le_);
  layout->addWidget(new QLabel(QStringLiteral("Top: ")));
  cement_top_le_ = new QLineEdit();
  cement_top_le_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
  layout->addWidget(cement_top_le_);
  // Without cement data the three fields stay empty and the stored depths stay infinite.
  if (string.ContainsOuterCementData()) {
    auto const cement = string.GetOuterCementData();
    cement_top_ = cement.top;
    cement_bottom_ = cement.bottom;
    cement_bottom_text_ = cement_bottom_.GetString_settings_unit(2, false);
    cement_top_text_ = cement_top_.GetString_settings_unit(2, false);
    cement_bottom_le_->setText(cement_bottom_text_);
    cement_top_le_->setText(cement_top_text_);
    cement_description_le_->setText(cement.description);
  }
}

// Sets the field's base colour to white when valid and to the invalid-input colour otherwise. It
// is static because it touches only the given field.
void IndividualPipeStringTabWidget::MarkField(QLineEdit* edit, bool valid)
{
  QPalette palette = edit->palette();
  palette.setBrush(QPalette::All, QPalette::Base,
                   QBrush(valid ? QColor(Qt::white) : Corevantis::INVALID_INPUT_COLOR));
  edit->setPalette(palette);
}

std::pair<Depth, Depth> IndividualPipeStringTabWidget::UpdateOutsideCementDepths() const
{
  QString const invalid = QStringLiteral("Invalid cement depth for ") + GetName();
  // Each field follows the set-depth rule: the stored depth is used while the text equals what was
  // shown, and otherwise the text is parsed. A parse failure or a non-finite value, such as the
  // infinite default of a string without cement data, marks the field and throws.
  auto readField = [&invalid](QLineEdit* edit, QString const& builtText, Depth const& stored) {
    Depth value = stored;
    bool ok = true;
    if (edit->text() != builtText) {
      Length const read = Length::FROM_SETTINGS_UNIT_STRING(edit->text(), &ok);
      value = Depth(read);
    }
    ok = ok && std::isfinite(value.GetValue_metric());
    MarkField(edit, ok);
    if (!ok)
      throw std::invalid_argument(invalid.toStdString());
    return value;
  };
  Depth const bottom = readField(cement_bottom_le_, cement_bottom_text_, cement_bottom_);
  Depth const top = readField(cement_top_le_, cement_top_text_, cement_top_);
  return {top, bottom};
}

PipeString IndividualPipeStringTabWidget::GetPipeString() const
{
  bool ok = true;
  Depth setDepth = set_depth_;
  // The shown text is rounded: only an edited text is parsed.
  if (set_depth_le_->text() != set_depth_text_)
    setDepth = Depth(Length::FROM_SETTINGS_UNIT_STRING(set_depth_le_->text(), &ok));
  // Besides parse failures and infinite values, any set depth below INVALID_SET_DEPTH plus 1
  // counts as not entered. A page created with -9999 and left untouched gives -9999, which is
  // below -9998, so it throws.
  if (!ok || !std::isfinite(setDepth.GetValue_metric()) ||
      setDepth.GetValue_metric() < INVALID_SET_DEPTH.GetValue_metric() + 1.0) {
    MarkField(set_depth_le_, false);
    throw std::invalid_argument((QStringLiteral("Invalid set-depth value for ") + GetName()).toStdString());
  }
  MarkField(set_depth_le_, true);
  PipeString string(GetName(), setDepth, tubing_cb_->isChecked(), component_table_->GetPipeComponents());
  QString const description = cement_description_le_->text();
  // An empty description means no cement, and then the cement fields are neither read nor checked.
  if (!description.isEmpty()) {
    auto const [top, bottom] = UpdateOutsideCementDepths();
    // SetOuterCementData takes bottom before top, so the top-first pair is passed in swapped
    // order.
    string.SetOuterCementData(bottom, top, description);
  }
  return string;
}

MainPipeStringTabWidget::MainPipeStringTabWidget(PipeStringData const& data)
{
  for (auto const& string : data.GetPipeStringVector())
    AddPage(string);
}

int MainPipeStringTabWidget::AddPage(PipeString const& string)
{
  // The tab title is the name at creation time; GetPipeString later reads the page's own name
  // field.
  return addTab(new IndividualPipeStringTabWidget(string), string.GetName());
}

int MainPipeStringTabWidget::AddPipeString(QString const& name, Depth const& setDepth, bool isTubing)
{
  return AddPage(PipeString(name, setDepth, isTubing, {}));
}

PipeComponentTable* MainPipeStringTabWidget::GetCurrentPipeComponentTable()
{
  auto* page = GetCurrentTabWidget();
  return page != nullptr ? page->GetPipeComponentTable() : nullptr;
}

PipeString MainPipeStringTabWidget::GetCurrentPipeString()
{
  auto* page = GetCurrentTabWidget();
  if (page == nullptr)
    throw std::logic_error("No current tab");
  return page->GetPipeString();
}

void MainPipeStringTabWidget::DeleteCurrentPipeStringTab()
{
  QWidget* page = currentWidget();
  if (page == nullptr)
    return;
  // removeTab only takes the page out of the tab bar, so the page is deleted here explicitly.
  removeTab(currentIndex());
  delete page;
}

IndividualPipeStringTabWidget* MainPipeStringTabWidget::GetCurrentTabWidget()
{
  return dynamic_cast<IndividualPipeStringTabWidget*>(currentWidget());
}

std::vector<PipeString> MainPipeStringTabWidget::GetPipeStringData() const
{
  std::vector<PipeString> strings;
  // Pages of another type are skipped. The first page with bad input aborts the whole read through
  // its std::invalid_argument.
  for (int i = 0; i < count(); ++i)
    if (auto const* page = dynamic_cast<IndividualPipeStringTabWidget const*>(widget(i)))
      strings.push_back(page->GetPipeString());
  return strings;
}
