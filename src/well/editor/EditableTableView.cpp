/*
 * Gives the item tables their keyboard copy and paste. Subclasses supply RowLine and
 * ParsePasteAction, and keyPressEvent routes Ctrl+C and Ctrl+V to them, turning a paste's
 * std::invalid_argument into a message box.
 */
#include "well/editor/EditableTableView.h"

#include "model/core/Corevantis.h"
#include "model/core/Length.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>

#include <stdexcept>

EditableTableView::EditableTableView(QWidget* parent) : QTableView(parent) {}

void EditableTableView::DeleteSelectedRows()
{
  if (model() == nullptr)
    return;
  // The selection is read again after each removal because the rows below shift up; a failed
  // removeRows ends the loop, since the same selection would be tried again.
  while (!selectionModel()->selectedIndexes().isEmpty()) {
    int const row = selectionModel()->selectedIndexes().first().row();
    if (!model()->removeRows(row, 1, QModelIndex()))
      break;
  }
}

void EditableTableView::CopyData()
{
  QString text;
  if (selectionModel() != nullptr) {
    int previousRow = -1;
    for (QModelIndex const& index : selectionModel()->selectedIndexes()) {
      // Only a repeat of the row just handled is skipped, so a row comes out once when its
      // selected cells are listed together.
      if (index.row() == previousRow)
        continue;
      previousRow = index.row();
      text += RowLine(index.row());
    }
  }
  QApplication::clipboard()->setText(Corevantis::ParseCopiedText(text), QClipboard::Clipboard);
}

void EditableTableView::ShowMessage(QString const& text)
{
  QMessageBox box;
  box.setText(text);
  box.exec();
}

void EditableTableView::keyPressEvent(QKeyEvent* event)
{
  bool const control = (event->modifiers() & Qt::ControlModifier) != 0;
  if (control && event->key() == Qt::Key_V) {
    try {
      ParsePasteAction();
    } catch (std::invalid_argument const& error) {
      ShowMessage(QString::fromStdString(error.what()));
    }
    return;
  }
  if (control && event->key() == Qt::Key_C) {
    CopyData();
    return;
  }
  QAbstractItemView::keyPressEvent(event);
}

void EditableTableView::EditRow(int row)
{
  QModelIndex const index = model()->index(row, 0);
  setCurrentIndex(index);
  edit(index);
}

QStringList EditableTableView::ClipboardLines()
{
  // For "a<tab>b\r\nc\r\n" the split gives "a<tab>b\r", "c\r" and an empty line, and the loop and
  // the removal below leave "a<tab>b" and "c".
  QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
  for (QString& line : lines)
    if (line.endsWith(QLatin1Char('\r')))
      line.chop(1);
  // A text ending in a line feed has no further line.
  if (!lines.isEmpty() && lines.last().isEmpty())
    lines.removeLast();
  return lines;
}

QString DepthCell(Length const& depth)
{
  return depth.GetString_settings_unit(2, false);
}
