/*
 * Edits the tie-in values TVD, NS and EW of a directional survey in three line edits. SetValues
 * stores the given depths, shows them with two decimals and clears any marks. Each edit's
 * editingFinished goes to ReadField, which replaces the stored depth only when the text parses.
 * GetValues returns the stored depths, not the texts in the edits.
 */
#include "survey/TieInWidget.h"

#include "survey/DirectionalSurveyTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QString const INVALID_STYLE = QStringLiteral("QLineEdit { background: #f08080;}");

}  // namespace

TieInWidget::TieInWidget(QWidget* parent) : QGroupBox(parent)
{
  setToolTip(QStringLiteral("The initial values of TVD/NS/EW for the first survey point. TVD tie-in would "
                            "normally be equal to MD for a (near-)surface survey point"));
  auto* layout = new QVBoxLayout(this);
  auto makeEdit = [this, layout](QString const& label) {
    layout->addWidget(new QLabel(label, this));
    auto* edit = new QLineEdit(this);
    edit->setMinimumWidth(10);
    // The ignored horizontal policy and a small minimum width let the group box shrink narrow.
    edit->setSizePolicy(QSizePolicy::Ignored, edit->sizePolicy().verticalPolicy());
    layout->addWidget(edit);
    return edit;
  };
  tvd_le_ = makeEdit(QStringLiteral("TVD"));
  ns_le_ = makeEdit(QStringLiteral("NS"));
  ew_le_ = makeEdit(QStringLiteral("EW"));
  connect(tvd_le_, &QLineEdit::editingFinished, this, &TieInWidget::TvdEdited);
  connect(ns_le_, &QLineEdit::editingFinished, this, &TieInWidget::NsEdited);
  connect(ew_le_, &QLineEdit::editingFinished, this, &TieInWidget::EwEdited);
}

void TieInWidget::SetValues(DirectionalSurveyTieInData const& data)
{
  tvd_ = data.tvd;
  ns_ = data.ns;
  ew_ = data.ew;
  tvd_le_->setText(SurveyNumberText(tvd_.GetValue_settings_unit(), 2));
  ns_le_->setText(SurveyNumberText(ns_.GetValue_settings_unit(), 2));
  ew_le_->setText(SurveyNumberText(ew_.GetValue_settings_unit(), 2));
  // The texts just written are valid numbers, so any earlier marks are dropped.
  for (auto* edit : {tvd_le_, ns_le_, ew_le_})
    edit->setStyleSheet(QString());
}

DirectionalSurveyTieInData TieInWidget::GetValues() const
{
  return DirectionalSurveyTieInData{tvd_, ns_, ew_};
}

void TieInWidget::ReadField(QLineEdit* edit, Depth& value)
{
  bool ok = false;
  // The text is read in the settings depth unit and number format.
  Length const read = Length::FROM_SETTINGS_UNIT_STRING(edit->text(), &ok);
  if (ok) {
    value = Depth(read);
    // A valid edit clears the mark; only then is the stored depth replaced.
    edit->setStyleSheet(QString());
  } else {
    edit->setStyleSheet(INVALID_STYLE);
  }
}

void TieInWidget::TvdEdited()
{
  ReadField(tvd_le_, tvd_);
}

void TieInWidget::NsEdited()
{
  ReadField(ns_le_, ns_);
}

void TieInWidget::EwEdited()
{
  ReadField(ew_le_, ew_);
}
