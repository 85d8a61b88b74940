#pragma once

#include <QDialog>

#include <memory>

class QStandardItem;
class Ui_JsonImporterDialog;

// Lists the sections a well-details JSON file holds, each ticked at the start,
// and asks whether they replace the well's data or are appended to it. It
// changes no data itself; the caller reads the answers after Accepted.
class JsonImporterDialog : public QDialog
{
  Q_OBJECT

public:
  // One flag per section: a section is listed only when its flag is true.
  JsonImporterDialog(QWidget* parent, bool inclination, bool perforations, bool pipeStrings, bool wellComponents);
  ~JsonImporterDialog() override;

  bool InclinationChecked() const;
  bool PerfChecked() const;
  bool PipeStringChecked() const;
  bool WellComponentsChecked() const;
  // True for Replace, false for Append.
  bool ReplaceDataMode() const;

private:
  std::unique_ptr<Ui_JsonImporterDialog> ui_;
  QStandardItem* inclination_item_ = nullptr;
  QStandardItem* perforations_item_ = nullptr;
  QStandardItem* pipe_strings_item_ = nullptr;
  QStandardItem* well_components_item_ = nullptr;
};
