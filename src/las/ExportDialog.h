#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class Ui_ExportDialog;

// Asks for the format (LAS or Excel) and the file of a log-pass export. The
// file name is proposed in the project file's folder, or in the user's
// documents folder while the project has no file (an absolute name stays as it
// is), and takes the extension of the chosen format; the browse button opens
// a save-file dialog whose answer is taken unchanged. OK asks before an
// existing file is replaced, unless the name is the one that the save-file
// dialog has just confirmed.
class ExportDialog : public QDialog
{
  Q_OBJECT

public:
  ExportDialog(QWidget* parent, QString const& fileName, QString const& projectFilePath);
  ~ExportDialog() override;

  QString GetFileName() const;
  bool IsExportToLasSelected() const;

  // Closes the dialog with OK, unless the file exists and the user keeps it
  // ("Cancel" in the question): then the dialog stays open.
  void accept() override;

public slots:
  // The folder and base name (up to the first dot) of the file field, with
  // ".las" or ".xlsx" after it.
  void OnFormatChecked();
  void OnBrowseClicked();

private:
  std::unique_ptr<Ui_ExportDialog> ui_;
  // The name that the save-file dialog asked about last; its question
  // covers the field only while the field holds that name.
  QString confirmed_;
};
