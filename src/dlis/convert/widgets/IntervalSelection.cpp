/*
 * Lets the user narrow the conversion to a top and a bottom index, each switched on by its own
 * check box. SetDepthInterval must run first, because it stores the exact file limits, the texts
 * shown for them and a validator bounded by the shown ends. Each edit or tick change recolours the
 * field and emits whether every ticked end is acceptable. GetInterval turns the fields back into
 * numbers, puts them in order, and falls back to the file limits for ends that are unticked or out
 * of range.
 */
#include "dlis/convert/widgets/IntervalSelection.h"

#include "dlis/convert/widgets/InputStyle.h"
#include "model/core/Corevantis.h"
#include "model/core/NumberValidator.h"
#include "model/core/ShownLimits.h"
#include "ui_IntervalSelection.h"

#include <cmath>
#include <limits>

IntervalSelection::IntervalSelection(QWidget* parent) : QWidget(parent), ui(new Ui::IntervalSelection) {
  ui->setupUi(this);
  connect(ui->cb_top_depth, &QCheckBox::stateChanged, this, &IntervalSelection::OnTopDepthCheckBoxChanged);
  connect(ui->cb_bottom_depth, &QCheckBox::stateChanged, this, &IntervalSelection::OnBottomDepthCheckBoxChanged);
  connect(ui->le_top_depth, &QLineEdit::textEdited, this, &IntervalSelection::OnTopDepthChanged);
  connect(ui->le_bottom_depth, &QLineEdit::textEdited, this, &IntervalSelection::OnBottomDepthChanged);
}

IntervalSelection::~IntervalSelection() { delete ui; }

void IntervalSelection::SetDepthInterval(double min, double max, std::string const& unit) {
  // The ends as they are shown are the ends that are checked: a typed end is that end.
  shownRange.emplace(min, max, 'g', 6);
  topDefault = shownRange->GetLowText();
  bottomDefault = shownRange->GetHighText();
  ui->label_depth_interval->setText(QStringLiteral("Depth Interval[") + QString::fromStdString(unit) +
                                    QStringLiteral("] : ") + topDefault + QStringLiteral(" - ") + bottomDefault);
  ui->le_top_depth->setText(topDefault);
  ui->le_bottom_depth->setText(bottomDefault);
  range = Interval(min, max);
  // Repeated calls keep a single validator, which both fields share.
  delete validator;
  validator = new NumberValidator(this);
  validator->setBottom(shownRange->GetShownLow());
  validator->setTop(shownRange->GetShownHigh());
  ui->le_top_depth->setValidator(validator);
  ui->le_bottom_depth->setValidator(validator);
}

bool IntervalSelection::FieldValid(QLineEdit const* field, QString const& default_text) const {
  QString text = field->text();
  // Text still equal to its default is always valid, whatever the validator says. Before
  // SetDepthInterval there is no validator, and any other text fails.
  if (!default_text.isEmpty() && text == default_text) return true;
  if (validator == nullptr) return false;
  int position = 0;
  return validator->validate(text, position) == QValidator::Acceptable;
}

double IntervalSelection::FieldValue(QLineEdit const* field, QString const& default_text, double exact) const {
  // An untouched field gives the exact limit rather than a parse of its shown text. Text that
  // cannot be parsed gives NaN.
  if (!default_text.isEmpty() && field->text() == default_text) return exact;
  bool ok = false;
  const double value = Corevantis::StringToDouble(field->text(), &ok);
  if (!ok) return std::numeric_limits<double>::quiet_NaN();
  // A value that Take recognises is replaced by what Take returns, and any other parsed value
  // stands.
  if (shownRange) return shownRange->Take(value).value_or(value);
  return value;
}

void IntervalSelection::ColourField(QLineEdit* field, QString const& default_text) {
  field->setStyleSheet(FieldValid(field, default_text) ? InputStyle::ValidStyleSheet()
                                                       : InputStyle::InvalidStyleSheet());
}

void IntervalSelection::ReportValidity() {
  // An unticked end is always valid, whatever its text.
  const bool top_ok = !ui->cb_top_depth->isChecked() || FieldValid(ui->le_top_depth, topDefault);
  const bool bottom_ok = !ui->cb_bottom_depth->isChecked() || FieldValid(ui->le_bottom_depth, bottomDefault);
  emit InputValid_signal(top_ok && bottom_ok);
}

void IntervalSelection::OnTopDepthCheckBoxChanged(int state) {
  // Each field is editable only while its box is ticked.
  ui->le_top_depth->setEnabled(state == Qt::Checked);
  ReportValidity();
}

void IntervalSelection::OnBottomDepthCheckBoxChanged(int state) {
  ui->le_bottom_depth->setEnabled(state == Qt::Checked);
  ReportValidity();
}

void IntervalSelection::OnTopDepthChanged(QString const&) {
  ColourField(ui->le_top_depth, topDefault);
  ReportValidity();
}

void IntervalSelection::OnBottomDepthChanged(QString const&) {
  ColourField(ui->le_bottom_depth, bottomDefault);
  ReportValidity();
}

IntervalSelection_Struct IntervalSelection::GetInterval() const {
  IntervalSelection_Struct interval;
  interval.use_top = ui->cb_top_depth->isChecked();
  interval.use_bottom = ui->cb_bottom_depth->isChecked();
  // An unticked end takes the file's own limit.
  interval.top = interval.use_top ? FieldValue(ui->le_top_depth, topDefault, range.min) : range.min;
  interval.bottom =
      interval.use_bottom ? FieldValue(ui->le_bottom_depth, bottomDefault, range.max) : range.max;
  // Reversed ends are swapped, so a top of 2000 and a bottom of 1000 give 1000 to 2000.
  if (interval.top > interval.bottom) std::swap(interval.top, interval.bottom);
  // An end outside the file's range goes back to the file limit and its flag is cleared, so the
  // caller treats it as unset.
  if (!range.Contains(interval.top)) {
    interval.use_top = false;
    interval.top = range.min;
  }
  if (!range.Contains(interval.bottom)) {
    interval.use_bottom = false;
    interval.bottom = range.max;
  }
  return interval;
}
