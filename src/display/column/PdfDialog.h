#pragma once

#include "display/column/PdfInterval.h"

#include <QDialog>
#include <QString>

class Ui_PdfDialog;

// Asks for the PDF file, the depth scale 1:N and the interval to print. OK
// asks before an existing file is replaced, unless the name is the one that
// the save-file dialog has just confirmed.
class PdfDialog : public QDialog
{
  Q_OBJECT

public:
  // The project file path proposes the file name (empty: "No_Name") and,
  // until a folder is browsed to, the folder (see Corevantis::ExportFolder).
  PdfDialog(QWidget* parent, QString const& projectFilePath);
  ~PdfDialog() override;

  // Shows folder/name, with ".pdf" appended when the name has another suffix.
  void SetFilename(QString const& folder, QString const& name);
  QString GetFullFilename() const;
  // The scale's N, a whole number from 1 up in the settings number format; 0
  // when the field holds anything else.
  int GetScale() const;
  PdfInterval GetExportInterval() const;

  Ui_PdfDialog* GetUi() const { return ui_; }
  // The last browsed folder, proposed for the next PDF within the run; empty
  // until the user browses.
  static QString& Path();

  // Closes the dialog with OK, unless the file exists and the user keeps it
  // ("Cancel" in the question): then the dialog stays open.
  void accept() override;

public slots:
  void OnBrowseButtonClick();

private:
  // OK is offered only while the scale field holds an acceptable number.
  void UpdateOkButton();

  Ui_PdfDialog* ui_;
  // The name that the save-file dialog asked about last.
  QString confirmed_;
};
