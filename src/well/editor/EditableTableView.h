#pragma once

#include <QStringList>
#include <QTableView>

class Length;

// A depth or length as the well tables show it: the settings unit, two decimals.
QString DepthCell(Length const& depth);

// The common ground of the well-details item tables: Ctrl+C copies the
// selected rows (one line per row, in selection order), Ctrl+V appends rows
// parsed from the clipboard and shows a parse error in a message box, and
// DeleteSelectedRows removes every row with a selected cell. The Delete key is
// left to the owner.
class EditableTableView : public QTableView
{
public:
  explicit EditableTableView(QWidget* parent = nullptr);

  void DeleteSelectedRows();
  void CopyData();
  // Appends the rows read from the clipboard; throws std::invalid_argument
  // with a text for the user.
  virtual void ParsePasteAction() = 0;

  // Shows the text in a modal message box without parent or title.
  static void ShowMessage(QString const& text);

protected:
  // The clipboard line of one row, ending in a line feed.
  virtual QString RowLine(int row) const = 0;
  void keyPressEvent(QKeyEvent* event) override;
  // Makes the first cell of the row current and opens its editor.
  void EditRow(int row);
  // The clipboard text split into lines (a carriage return before the line
  // feed is dropped).
  static QStringList ClipboardLines();
};
