#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class Ui_ExportDialog;

// Asks for the format (LAS or Excel) and the file of a log-pass export. The
// file name is proposed in the folder of the setting "cx1_path" (an absolute
// name stays as it is) and takes the extension of the chosen format; the
// browse button opens a save-file dialog whose answer is taken unchanged.
class ExportDialog : public QDialog
{
  Q_OBJECT

public:
  ExportDialog(QWidget* parent, QString const& fileName);
  ~ExportDialog() override;

  QString GetFileName() const;
  bool IsExportToLasSelected() const;

public slots:
  // The folder and base name (up to the first dot) of the file field, with
  // ".las" or ".xlsx" after it.
  void OnFormatChecked();
  void OnBrowseClicked();

private:
  std::unique_ptr<Ui_ExportDialog> ui_;
};
