/*
 * Wraps a QComboBox that lists log passes, each item holding its pass hash as UserRole data, and
 * forwards every change of the current index as a parameterless signal. The combo box is held
 * through a QPointer, so every method first checks it and does nothing, or gives the empty or last
 * answer, once the widget has been destroyed.
 */
#include "app/LogPassComboBox.h"

#include <QBrush>
#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <QToolBar>

// The combo box starts without a parent; until a toolbar adopts it, this object's destructor
// deletes it.
LogPassComboBox::LogPassComboBox() : comboBox_(new QComboBox)
{
  comboBox_->setMinimumWidth(400);
  comboBox_->setToolTip(tr("Select active log pass"));
  // This also fires when the first item goes into an empty box (index -1 to 0) and when the box is
  // cleared.
  connect(comboBox_, &QComboBox::currentIndexChanged, this, &LogPassComboBox::OnPassComboboxSelection);
}

LogPassComboBox::~LogPassComboBox()
{
  // Once addWidget has reparented the box, the toolbar owns it, and the QPointer turns null if the
  // toolbar deletes it first.
  if (comboBox_ && comboBox_->parent() == nullptr)
    delete comboBox_;
}

void LogPassComboBox::AddLogPass(QString const& hash, QString const& name, QColor const& colour)
{
  if (!comboBox_)
    return;
  comboBox_->addItem(name, hash);
  const int index = comboBox_->count() - 1;
  QPixmap swatch(20, 20);
  swatch.fill(colour);
  comboBox_->setItemIcon(index, QIcon(swatch));
  comboBox_->setItemData(index, QBrush(colour), Qt::ForegroundRole);
  comboBox_->setItemData(index, QBrush(Qt::black), Qt::BackgroundRole);
}

QString LogPassComboBox::GetCurrentLogIdentifierHash() const
{
  if (!comboBox_ || comboBox_->currentIndex() < 0)
    return {};
  return comboBox_->currentData().toString();
}

void LogPassComboBox::SelectLogPass(QString const& hash)
{
  if (!comboBox_)
    return;
  // addItem stores the hash under Qt::UserRole, which is the role searched here; with duplicate
  // hashes the first match wins.
  const int index = comboBox_->findData(hash, Qt::UserRole, Qt::MatchExactly);
  if (index >= 0)
    comboBox_->setCurrentIndex(index);
}

void LogPassComboBox::SelectPreviousPass()
{
  // The selection stays on the first item and does not wrap round.
  if (comboBox_ && comboBox_->count() >= 2 && comboBox_->currentIndex() >= 1)
    comboBox_->setCurrentIndex(comboBox_->currentIndex() - 1);
}

void LogPassComboBox::SelectNextPass()
{
  // With 3 items and no current item (index -1), IsLastLogPassSelected is false (3 != 0), so the
  // selection moves to index 0.
  if (comboBox_ && comboBox_->count() >= 2 && !IsLastLogPassSelected())
    comboBox_->setCurrentIndex(comboBox_->currentIndex() + 1);
}

bool LogPassComboBox::IsFirstLogPassSelected() const
{
  return comboBox_ && comboBox_->currentIndex() == 0;
}

bool LogPassComboBox::IsLastLogPassSelected() const
{
  return !comboBox_ || comboBox_->count() == comboBox_->currentIndex() + 1;
}

bool LogPassComboBox::IsEmpty() const
{
  return !comboBox_ || comboBox_->count() == 0;
}

void LogPassComboBox::ClearLogPassComboBox()
{
  if (comboBox_)
    comboBox_->clear();
}

void LogPassComboBox::AddLogPassComboBoxToToolBar(QToolBar* toolBar)
{
  if (comboBox_)
    toolBar->addWidget(comboBox_);
}

void LogPassComboBox::OnPassComboboxSelection()
{
  emit OnLogPassComboBoxSelection_Signal();
}
