#pragma once

#include "model/core/Depth.h"

#include <QString>
#include <QTableWidget>

class QKeyEvent;

// An editable table that keeps its cells as items: numbers are written in the
// settings number format, depths in the settings depth unit. Adds reading cells
// back as numbers with a colour mark on every cell that does not parse, and
// Ctrl+C copying of the selection as tab-separated lines.
//
// A whole table is read row by row: check that a cell holds an item (else
// NoTableItemError), read its numbers with one shared error flag and text, and
// after the last row report the text if the flag is set. Every bad cell is
// then marked, and the first one in reading order is the one reported.
class BaseTable : public QTableWidget
{
  Q_OBJECT

public:
  explicit BaseTable(QWidget* parent = nullptr);
  ~BaseTable() override;

  // Appends a row with an empty item in column 0, makes that cell current and
  // opens its editor. Returns the new row.
  virtual int AddRow();
  // Puts the first selection range (or the whole table without a selection)
  // on the clipboard: cells separated by tabs, every row ending in a line feed.
  virtual void CopyData();

  QTableWidgetItem* InsertStringItem(int row, int column, QString const& text);
  // The value in the settings number format with `precision` decimals, shown
  // in single precision. While the cell keeps that text, ItemToDouble gives
  // back the value itself, not its rounded text.
  QTableWidgetItem* InsertFloatItem(int row, int column, double value, int precision);
  // A depth in the settings depth unit with two decimals; while the cell keeps
  // that text, ItemToDepth gives back the depth itself.
  QTableWidgetItem* InsertDepthItem(int row, int column, Depth const& depth);

  // Clears the cell's background when valid, fills it with the invalid-input
  // colour when not.
  void ColorCodeItem(int row, int column, bool valid) const;
  // Parses the cell in the settings number format and marks it. On the first
  // failure (while *error is false) sets *error and replaces errorText; later
  // failures leave both as they are. Gives 0 for a cell that does not parse.
  double ItemToDouble(int row, int column, bool* error, QString& errorText) const;
  // As ItemToDouble, for a depth in the settings depth unit; the result is in metres.
  Depth ItemToDepth(int row, int column, bool* error, QString& errorText) const;
  // Throws std::invalid_argument naming the cell; callers pass one-based numbers.
  [[noreturn]] void NoTableItemError(int row, int column) const;

  // The number pattern of the settings separators, without anchors or capture
  // groups: "int.frac", ".frac" or "int", each separator taken literally.
  static QString NumberRegex();
  // The text with no-break and narrow no-break spaces turned into plain spaces.
  static QString ParseCopiedText(QString const& text);

protected:
  void keyPressEvent(QKeyEvent* event) override;
};
