/*
 * Fills the caliper settings page from the settings singleton and lets the user edit the list of
 * mnemonic prefixes in place. Nothing is written back from here: the two getters read the list and
 * the checkbox for whoever accepts the dialog. Every list entry is a MnemItem, so the sorted list
 * orders entries by case-sensitive comparison however they arrive.
 */
#include "caliper/MfcSettingsWidget.h"

#include "model/core/SettingsSingleton.h"

#include "ui_MfcSettingsWidget.h"

namespace
{
// A prefix of the list, ordered by plain case-sensitive text comparison
// ("FING" before "fing"), whatever collation the platform's default uses.
class MnemItem : public QListWidgetItem
{
public:
  // The item holds only its text; ordering is the single change from a plain list item.
  explicit MnemItem(QString const& text) : QListWidgetItem(text) {}

  bool operator<(QListWidgetItem const& other) const override
  {
    return QString::compare(text(), other.text(), Qt::CaseSensitive) < 0;
  }
};
} // namespace

MfcSettingsWidget::MfcSettingsWidget(QWidget* parent)
    : QWidget(parent), ui_(new Ui_MfcSettingsWidget)
{
  ui_->setupUi(this);
  // Sorting is on before any item is added, so the list places each new item in order and the row
  // 0 used in the loop below is not where the items stay.
  ui_->list_mfc_mnems->setSortingEnabled(true);
  ui_->list_mfc_mnems->sortItems(Qt::AscendingOrder);

  // The stored prefixes are taken as they are; only OnInsert turns away duplicates.
  for (QString const& mnem : SettingsSingleton::Instance()->GetMfcMnems())
    ui_->list_mfc_mnems->insertItem(0, new MnemItem(mnem));

  ui_->cb_display_mfc_windows->setChecked(SettingsSingleton::Instance()->GetDisplayMfcWindows());

  ui_->list_mfc_mnems->setToolTip(QStringLiteral(
      "List of MNEMs that signify MFC radius data.\n"
      "The list items should contain all characters up to, but not including,\n"
      "the finger index number(incl. \"[\" if applicable)"));
  connect(ui_->pb_delete, &QPushButton::clicked, this, &MfcSettingsWidget::OnDelete);
  connect(ui_->pb_insert, &QPushButton::clicked, this, &MfcSettingsWidget::OnInsert);
  connect(ui_->pb_reset, &QPushButton::clicked, this, &MfcSettingsWidget::OnReset);
}

MfcSettingsWidget::~MfcSettingsWidget()
{
  delete ui_;
}

QList<QString> MfcSettingsWidget::GetMfcMnems() const
{
  QList<QString> mnems;
  for (int row = 0; row < ui_->list_mfc_mnems->count(); ++row)
    mnems.append(ui_->list_mfc_mnems->item(row)->text());
  return mnems;
}

bool MfcSettingsWidget::GetDisplayMfcWindows() const
{
  return ui_->cb_display_mfc_windows->isChecked();
}

void MfcSettingsWidget::OnInsert()
{
  QString const text = ui_->le_mfc_mnem->text().trimmed();
  // The field is emptied even when the text is then refused, so a rejected entry is not left for
  // another try.
  ui_->le_mfc_mnem->clear();
  if (text.isEmpty())
    return;
  // An entry that matches an existing prefix exactly, case included, is dropped; "fing" still goes
  // in beside "FING".
  if (!ui_->list_mfc_mnems->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
    return;
  ui_->list_mfc_mnems->addItem(new MnemItem(text));
}

void MfcSettingsWidget::OnDelete()
{
  // With no current item this deletes a null pointer, which does nothing.
  delete ui_->list_mfc_mnems->currentItem();
}

void MfcSettingsWidget::OnReset()
{
  // The user's entries are discarded and replaced by the defaults, which are added without a
  // duplicate check.
  ui_->list_mfc_mnems->clear();
  for (QString const& mnem : SettingsSingleton::Instance()->GetDefaultMfcMnems())
    ui_->list_mfc_mnems->addItem(new MnemItem(mnem));
}
