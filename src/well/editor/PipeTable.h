#pragma once

#include "well/Pipe.h"
#include "well/editor/BaseTable.h"

#include <QList>

class QCheckBox;

// The flat pipe list: from, to, OD, ID, weight, a tubing check box and a
// description per row. Pasted lines read
// "from to OD ID weight [yes|no] [description]", separated by white space.
class PipeTable : public BaseTable
{
public:
  explicit PipeTable(QWidget* parent = nullptr);
  ~PipeTable() override;

  QWidget* GenerateCheckBoxWidget(bool checked) const;
  QCheckBox* GetCheckBox(int row, int column) const;
  void AddEmptyRow();
  void InsertPipe(int row, Pipe const& pipe);
  void AddPipe(Pipe const& pipe);
  void InitializeTable(QList<Pipe> const& pipes);
  // Reads and validates every row; throws std::invalid_argument. Sorted by OD.
  QList<Pipe> GetPipes_OD_Sorted();
  void ParsePasteAction();
  void CopyData() override;

protected:
  void keyPressEvent(QKeyEvent* event) override;
};
