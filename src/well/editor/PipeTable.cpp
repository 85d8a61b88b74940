/*
 * A QTableWidget editor for a flat pipe list with seven columns: from, to, OD, ID, weight, a
 * tubing check box held as a cell widget, and a description. Rows are filled from Pipe values
 * sorted by top depth and read back as Pipe values sorted by OD. Whitespace-separated clipboard
 * lines are pasted through a regular expression, and rows are copied out as tab-separated text
 * with the check box written as yes or no. Ctrl+V runs the paste parser and shows its errors in a
 * message box.
 */
#include "well/editor/PipeTable.h"

#include "model/core/Corevantis.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>
#include <utility>

PipeTable::PipeTable(QWidget* parent) : BaseTable(parent)
{
  setColumnCount(7);
  setHorizontalHeaderLabels({QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("OD"), QStringLiteral("ID"),
                             QStringLiteral("Weight"), QStringLiteral("Tubing"), QStringLiteral("Description")});
  setSelectionBehavior(QAbstractItemView::SelectRows);
  horizontalHeader()->setStretchLastSection(true);
  setWhatsThis(QStringLiteral("Pipes Table"));
}

PipeTable::~PipeTable() = default;

// The check box sits in a zero-margin centred layout so it is centred in the cell. GetCheckBox
// relies on it being the first item of that layout.
QWidget* PipeTable::GenerateCheckBoxWidget(bool checked) const
{
  auto* widget = new QWidget();
  auto* layout = new QHBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setAlignment(Qt::AlignCenter);
  auto* box = new QCheckBox(widget);
  box->setChecked(checked);
  layout->addWidget(box);
  return widget;
}

QCheckBox* PipeTable::GetCheckBox(int row, int column) const
{
  // Gives null for a cell without a widget or with an empty layout, and the cast gives null when
  // the first item is not a check box. Callers treat null as unchecked.
  QWidget* widget = cellWidget(row, column);
  if (widget == nullptr || widget->layout() == nullptr || widget->layout()->count() == 0)
    return nullptr;
  return qobject_cast<QCheckBox*>(widget->layout()->itemAt(0)->widget());
}

void PipeTable::AddEmptyRow()
{
  int const row = AddRow();
  // AddRow only adds the row, so the tubing check box has to be placed in column 5 here.
  setCellWidget(row, 5, GenerateCheckBoxWidget(false));
}

void PipeTable::InsertPipe(int row, Pipe const& pipe)
{
  InsertDepthItem(row, 0, pipe.depth.top);
  InsertDepthItem(row, 1, pipe.depth.bottom);
  InsertFloatItem(row, 2, pipe.od.GetInch(), 3);
  InsertFloatItem(row, 3, pipe.id.GetInch(), 3);
  InsertFloatItem(row, 4, pipe.weight, 2);
  setCellWidget(row, 5, GenerateCheckBoxWidget(pipe.is_tubing));
  InsertStringItem(row, 6, pipe.description);
}

void PipeTable::AddPipe(Pipe const& pipe)
{
  int const row = rowCount();
  insertRow(row);
  InsertPipe(row, pipe);
}

void PipeTable::InitializeTable(QList<Pipe> const& pipes)
{
  for (int c = 0; c <= 5; ++c)
    horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  horizontalHeader()->setSectionResizeMode(6, QHeaderView::Stretch);
  // Rows are allocated first so that InsertPipe can fill them in place by index.
  setRowCount(static_cast<int>(pipes.size()));
  QList<Pipe> sorted = pipes;
  std::sort(sorted.begin(), sorted.end(),
            [](Pipe const& a, Pipe const& b) { return a.depth.top < b.depth.top; });
  for (int row = 0; row < sorted.size(); ++row)
    InsertPipe(row, sorted[row]);
}

QList<Pipe> PipeTable::GetPipes_OD_Sorted()
{
  clearSelection();
  bool error = false;
  QString errorText;
  QList<Pipe> pipes;
  for (int row = 0; row < rowCount(); ++row) {
    for (int column = 0; column <= 4; ++column)
      if (item(row, column) == nullptr)
        NoTableItemError(row + 1, column + 1);
    // The error flag and text gather problems across all rows. Nothing is thrown until every row
    // has been read, so one message can cover several bad cells.
    Depth top = ItemToDepth(row, 0, &error, errorText);
    Depth bottom = ItemToDepth(row, 1, &error, errorText);
    Diameter const od(ItemToDouble(row, 2, &error, errorText));
    Diameter const id(ItemToDouble(row, 3, &error, errorText));
    float const weight = static_cast<float>(ItemToDouble(row, 4, &error, errorText));
    QCheckBox const* box = GetCheckBox(row, 5);
    bool const tubing = box != nullptr && box->isChecked();
    QString const description = item(row, 6) != nullptr ? item(row, 6)->text() : QString();
    // A row entered upside down is stored with its depths swapped, so every interval runs top to
    // bottom; for example, 500 to 200 becomes 200 to 500.
    if (bottom < top)
      std::swap(top, bottom);
    pipes.append(Pipe(GenericInterval<Depth>(top, bottom), od, id, weight, tubing, description));
  }
  if (error)
    throw std::invalid_argument(errorText.toStdString());
  // Sorted by ascending outer diameter. std::sort is not stable, so rows with equal OD may come
  // back in any order.
  std::sort(pipes.begin(), pipes.end(),
            [](Pipe const& a, Pipe const& b) { return a.od.GetInch() < b.od.GetInch(); });
  return pipes;
}

void PipeTable::ParsePasteAction()
{
  QString const n = NumberRegex();
  // Five numbers separated by white space, then an optional word without spaces and the rest of
  // the line. For example, "100 200 9 8 47 yes Shoe track" captures 100, 200, 9, 8, 47, "yes" and
  // "Shoe track".
  QRegularExpression const pattern(QStringLiteral("^(") + n + QStringLiteral(")\\s+(") + n +
                                   QStringLiteral(")\\s+(") + n + QStringLiteral(")\\s+(") + n +
                                   QStringLiteral(")\\s+(") + n + QStringLiteral(")\\s*(\\S*)") +
                                   QStringLiteral("\\s*(.*)"));
  int added = 0;
  for (QString line : QApplication::clipboard()->text().split(QLatin1Char('\n'))) {
    if (line.endsWith(QLatin1Char('\r')))
      line.chop(1);
    auto const match = pattern.match(line);
    if (!match.hasMatch())
      continue;
    bool okTop = false, okBottom = false, okOd = false, okId = false, okWeight = false;
    Length const top = Length::FROM_SETTINGS_UNIT_STRING(match.captured(1), &okTop);
    Length const bottom = Length::FROM_SETTINGS_UNIT_STRING(match.captured(2), &okBottom);
    float const od = Corevantis::StringToFloatType(match.captured(3), &okOd);
    float const id = Corevantis::StringToFloatType(match.captured(4), &okId);
    float const weight = Corevantis::StringToFloatType(match.captured(5), &okWeight);
    // A conversion failure throws at once. Rows added from earlier lines stay in the table, and
    // the columns are not resized.
    if (!okTop || !okBottom || !okOd || !okId || !okWeight)
      throw std::invalid_argument(
          QStringLiteral("Error in Pipes depths/values: Unable to convert to number. Min. Depth: %1  Max. Depth: "
                         "%2  OD: %3  ID: %4  Weight: %5")
              .arg(top.GetString_settings_unit(2, false), bottom.GetString_settings_unit(2, false),
                   match.captured(3), match.captured(4), match.captured(5))
              .toStdString());
    // The sixth field is the tubing word only when it reads yes or no;
    // otherwise the description starts there.
    QString const word = match.captured(6).toLower();
    bool const isWord = word == QLatin1String("yes") || word == QLatin1String("no");
    // Example: "100 200 9 8 47 Shoe track" captures "Shoe" as the sixth field. Since that is
    // neither yes nor no, the description becomes the line from "Shoe" onward, "Shoe track", and
    // the tubing flag is false.
    QString const description =
        isWord || match.captured(6).isEmpty() ? match.captured(7) : line.mid(match.capturedStart(6));
    Pipe const pipe(GenericInterval<Depth>(Depth(top), Depth(bottom)), Diameter(od), Diameter(id), weight,
                    word == QLatin1String("yes"), description);
    AddPipe(pipe);
    ++added;
  }
  for (int c = 0; c <= 3; ++c)
    resizeColumnToContents(c);
  if (added == 0)
    throw std::invalid_argument("No Pipe data found in pasted data. Check number format and try again");
}

void PipeTable::CopyData()
{
  QString text;
  // With no selection the whole table is copied; otherwise only the first selected range is
  // copied, even when several are selected.
  int top = 0, bottom = rowCount() - 1, left = 0, right = columnCount() - 1;
  auto const ranges = selectedRanges();
  if (!ranges.isEmpty()) {
    top = ranges.first().topRow();
    bottom = ranges.first().bottomRow();
    left = ranges.first().leftColumn();
    right = ranges.first().rightColumn();
  }
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      // Column 5 holds only the check box widget, so it is written as yes or no, the same words
      // the paste parser reads.
      if (column == 5) {
        QCheckBox const* box = GetCheckBox(row, column);
        text += box != nullptr && box->isChecked() ? QStringLiteral("yes") : QStringLiteral("no");
      } else if (QTableWidgetItem const* cell = item(row, column)) {
        text += ParseCopiedText(cell->text());
      }
      if (column != right)
        text += QLatin1Char('\t');
    }
    text += QLatin1Char('\n');
  }
  QApplication::clipboard()->setText(text);
}

void PipeTable::keyPressEvent(QKeyEvent* event)
{
  // Ctrl+V is consumed here even when the paste fails. Its std::invalid_argument is shown in a
  // modal message box.
  if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_V) {
    try {
      ParsePasteAction();
    } catch (std::invalid_argument const& error) {
      QMessageBox box;
      box.setText(QString::fromStdString(error.what()));
      box.exec();
    }
    return;
  }
  BaseTable::keyPressEvent(event);
}
