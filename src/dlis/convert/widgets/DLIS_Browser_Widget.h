#pragma once

#include "dlis/LogicalRecordData.h"
#include "dlis/LogicalRecordText.h"

#include <QWidget>

#include <vector>

class DLIS_File;
class QTreeWidgetItem;
namespace Ui {
class DLIS_Browser_Widget;
}

// The header records of one DLIS file: a tree of the storage unit label and
// the explicitly formatted records, and a table of the record last clicked.
// Everything shown is copied from the file while the widget is built.
class DLIS_Browser_Widget : public QWidget {
  Q_OBJECT

 public:
  DLIS_Browser_Widget(QWidget* parent, DLIS_File const& file);
  ~DLIS_Browser_Widget() override;

  void PupulateTable(StorageUnitLabel const& label);
  void PopulateTable(LogicalRecordData_Text const& record);

 public slots:
  void itemClicked(QTreeWidgetItem* item, int column);

 private:
  Ui::DLIS_Browser_Widget* ui;
  std::vector<LogicalRecordData_Text> records;
  VisibleEnvelope envelope;
};
