/*
 * Runs the main window's survey selector: a combo box whose items carry the survey key as
 * user-role data. Every lookup goes by key through FindIndex, and every selection change is
 * reported as a key. The combo box is held through a QPointer, so each method that uses it
 * directly first checks that it still exists. Once it sits in a toolbar, the toolbar deletes it.
 */
#include "app/SurveyComboBox.h"

#include <QComboBox>
#include <QIcon>
#include <QToolBar>

SurveyComboBox::SurveyComboBox() : comboBox_(new QComboBox)
{
  comboBox_->setMinimumWidth(200);
  comboBox_->setToolTip(tr("Select survey"));
  // currentIndexChanged also fires when an item is removed or the list is cleared; the slot then
  // reports -1 once no item is current.
  connect(comboBox_, &QComboBox::currentIndexChanged, this, &SurveyComboBox::OnSurveyComboBoxSelection);
}

SurveyComboBox::~SurveyComboBox()
{
  // A combo box that never reached a toolbar has no other owner.
  if (comboBox_ && comboBox_->parent() == nullptr)
    delete comboBox_;
}

void SurveyComboBox::AddSurvey(QString const& name, int key)
{
  if (comboBox_)
    comboBox_->addItem(QIcon(QStringLiteral(":/Icons/DataBrowser/Survey.svg")), name, key);
}

int SurveyComboBox::DeleteSurvey(int key)
{
  if (!comboBox_)
    return 0;
  // An absent key gives -1, so nothing is removed and the count is returned unchanged.
  const int index = FindIndex(key);
  if (index >= 0)
    comboBox_->removeItem(index);
  return comboBox_->count();
}

void SurveyComboBox::SetCurrentSurvey(int key)
{
  if (comboBox_)
    comboBox_->setCurrentIndex(FindIndex(key));
}

std::optional<int> SurveyComboBox::GetCurrentSurveyKey() const
{
  if (!comboBox_ || comboBox_->currentIndex() < 0)
    return std::nullopt;
  // The user-role data holds the key that AddSurvey stored with the item.
  return comboBox_->currentData().toInt();
}

bool SurveyComboBox::RenameSurvey(int key, QString const& name)
{
  const int index = FindIndex(key);
  if (index < 0)
    return false;
  comboBox_->setItemText(index, name);
  return true;
}

int SurveyComboBox::FindIndex(int key) const
{
  return comboBox_ ? comboBox_->findData(key, Qt::UserRole, Qt::MatchExactly) : -1;
}

int SurveyComboBox::GetSurveyKey(int index) const
{
  if (!comboBox_ || index < 0 || index >= comboBox_->count())
    return -1;
  return comboBox_->itemData(index).toInt();
}

void SurveyComboBox::AddSurveyComboBoxToToolBar(QToolBar* toolBar)
{
  if (comboBox_)
    toolBar->addWidget(comboBox_);
}

void SurveyComboBox::ClearSurveyComboBox()
{
  if (comboBox_)
    comboBox_->clear();
}

void SurveyComboBox::OnSurveyComboBoxSelection(int new_index)
{
  emit SurveyComboBoxSelection_Signal(GetSurveyKey(new_index));
}
