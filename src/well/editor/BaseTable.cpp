/*
 * Writes numbers and depths into table items and reads them back. The Insert functions store the
 * shown text together with the exact value behind it, and ItemToDouble and ItemToDepth return that
 * value while the cell text is unchanged. Otherwise they parse the text and colour the cell by the
 * outcome. CopyData turns the first selection into tab-separated lines on the clipboard, and
 * keyPressEvent sends Ctrl+C there while other keys go to QTableWidget.
 */
#include "well/editor/BaseTable.h"

#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"

#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QKeyEvent>
#include <QRegularExpression>

#include <stdexcept>

BaseTable::BaseTable(QWidget* parent) : QTableWidget(parent)
{
  setFocusPolicy(Qt::WheelFocus);
}

BaseTable::~BaseTable() = default;

int BaseTable::AddRow()
{
  int const row = rowCount();
  insertRow(row);
  // editItem needs an existing item, so an empty one is inserted first.
  QTableWidgetItem* item = InsertStringItem(row, 0, QString());
  setCurrentCell(row, 0);
  editItem(item);
  return row;
}

namespace {

// The text a number cell was given and the value behind it (in the settings
// unit, or a depth in metres).
constexpr int SHOWN_TEXT_ROLE = Qt::UserRole + 101;
constexpr int SHOWN_VALUE_ROLE = Qt::UserRole + 102;
constexpr int SHOWN_DEPTH_ROLE = Qt::UserRole + 103;

// Whether the cell still shows the text it was given with a value in `role`.
bool ShowsItsValue(QTableWidgetItem const* cell, int role)
{
  // An edit that changes the text drops the cached value and forces parsing, while an edit that
  // types back exactly the same text keeps it.
  return cell->data(role).isValid() && cell->data(SHOWN_TEXT_ROLE).toString() == cell->text();
}

}  // namespace

QTableWidgetItem* BaseTable::InsertStringItem(int row, int column, QString const& text)
{
  auto* item = new QTableWidgetItem(text);
  setItem(row, column, item);
  return item;
}

QTableWidgetItem* BaseTable::InsertFloatItem(int row, int column, double value, int precision)
{
  QString const text = Corevantis::FloatTypeToString(static_cast<float>(value), precision, false);
  QTableWidgetItem* cell = InsertStringItem(row, column, text);
  // With precision 2 the text shows a rounded number, but SHOWN_VALUE_ROLE keeps the full double,
  // so reading an untouched cell loses nothing.
  cell->setData(SHOWN_TEXT_ROLE, text);
  cell->setData(SHOWN_VALUE_ROLE, value);
  return cell;
}

QTableWidgetItem* BaseTable::InsertDepthItem(int row, int column, Depth const& depth)
{
  QString const text = Corevantis::FloatTypeToString(static_cast<float>(depth.GetValue_settings_unit()), 2, false);
  QTableWidgetItem* cell = InsertStringItem(row, column, text);
  cell->setData(SHOWN_TEXT_ROLE, text);
  // The depth is shown in the settings unit but cached in metres, so an untouched cell comes back
  // without a unit conversion or the rounding of its text.
  cell->setData(SHOWN_DEPTH_ROLE, depth.GetValue_metric());
  return cell;
}

void BaseTable::ColorCodeItem(int row, int column, bool valid) const
{
  static QBrush const VALID_ITEM_BRUSH;
  static QBrush const INVALID_ITEM_BRUSH(Corevantis::INVALID_INPUT_COLOR, Qt::SolidPattern);
  QTableWidgetItem* cell = item(row, column);
  if (cell == nullptr)
    return;
  // A brush without fill clears the background role.
  cell->setBackground(valid ? VALID_ITEM_BRUSH : INVALID_ITEM_BRUSH);
}

double BaseTable::ItemToDouble(int row, int column, bool* error, QString& errorText) const
{
  QTableWidgetItem const* cell = item(row, column);
  // NoTableItemError throws, so the cell is never null past this point; row and column are passed
  // one-based.
  if (cell == nullptr)
    NoTableItemError(row + 1, column + 1);
  QString const text = cell->text();
  // A cached value marks the cell valid and leaves the error flag and text alone.
  if (ShowsItsValue(cell, SHOWN_VALUE_ROLE))
  {
    ColorCodeItem(row, column, true);
    return cell->data(SHOWN_VALUE_ROLE).toDouble();
  }
  bool ok = false;
  double const value = Corevantis::StringToFloatType(text, &ok);
  ColorCodeItem(row, column, ok);
  if (!ok && error != nullptr && !*error)
  {
    *error = true;
    errorText = whatsThis() + " - " +
                QString("Error in number format: Unable to convert to number. Number-text: %1 ")
                    .arg(text);
  }
  return ok ? value : 0.0;
}

Depth BaseTable::ItemToDepth(int row, int column, bool* error, QString& errorText) const
{
  QTableWidgetItem const* cell = item(row, column);
  // A null cell falls through to ItemToDouble, which throws via NoTableItemError.
  if (cell != nullptr && ShowsItsValue(cell, SHOWN_DEPTH_ROLE))
  {
    ColorCodeItem(row, column, true);
    return Depth(cell->data(SHOWN_DEPTH_ROLE).toDouble());
  }
  // The parsed number is in the settings depth unit and FROM_SETTINGS_UNIT converts it; a failed
  // parse passes 0 on.
  return Depth(Length::FROM_SETTINGS_UNIT(ItemToDouble(row, column, error, errorText)));
}

void BaseTable::NoTableItemError(int row, int column) const
{
  QString const text =
      whatsThis() + " - " +
      QString("No table item in Row: %1, Column: %2. This likely means that no text has been "
              "entered in that cell")
          .arg(row)
          .arg(column);
  throw std::invalid_argument(text.toStdString());
}

QString BaseTable::NumberRegex()
{
  SettingsSingleton const* settings = SettingsSingleton::Instance();
  // Each separator is escaped so that it is taken literally.
  QString const decimal = QRegularExpression::escape(QString(settings->GetDecimalSeparator()));
  QString const thousands = QRegularExpression::escape(QString(settings->GetThousandsSeparator()));
  QString const integerPart = "[+-]?[0-9" + thousands + "]+";
  QString const fraction = decimal + "[0-9]+";
  // The alternatives run longest first because the pattern has no anchors: with '.' as decimal
  // separator, trying "int" first would match only "12" of "12.5". The fraction-only form takes no
  // sign.
  return integerPart + fraction + "|" + fraction + "|" + integerPart;
}

QString BaseTable::ParseCopiedText(QString const& text)
{
  return Corevantis::ParseCopiedText(text);
}

void BaseTable::CopyData()
{
  // Without a selection the whole table is copied; an empty table gives bottom -1, so no rows and
  // an empty clipboard text.
  int top = 0;
  int bottom = rowCount() - 1;
  int left = 0;
  int right = columnCount() - 1;
  QList<QTableWidgetSelectionRange> const ranges = selectedRanges();
  if (!ranges.isEmpty())
  {
    // Only the first range counts; any further ranges of a multiple selection are ignored.
    top = ranges.first().topRow();
    bottom = ranges.first().bottomRow();
    left = ranges.first().leftColumn();
    right = ranges.first().rightColumn();
  }

  QString text;
  for (int row = top; row <= bottom; ++row)
  {
    for (int column = left; column <= right; ++column)
    {
      if (QTableWidgetItem const* cell = item(row, column))
        text += ParseCopiedText(cell->text());
      // A missing item still gets its tab, so every line has the same number of fields.
      if (column < right)
        text += QLatin1Char('\t');
    }
    text += QLatin1Char('\n');
  }
  QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void BaseTable::keyPressEvent(QKeyEvent* event)
{
  // testFlag checks only Control, so Ctrl+Shift+C also copies.
  if (event->key() == Qt::Key_C && event->modifiers().testFlag(Qt::ControlModifier))
  {
    CopyData();
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}
