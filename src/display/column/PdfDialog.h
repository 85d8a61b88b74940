#pragma once

#include "display/column/PdfInterval.h"

#include <QDialog>
#include <QString>

class Ui_PdfDialog;

// Asks for the PDF file, the depth scale 1:N and the interval to print.
class PdfDialog : public QDialog
{
  Q_OBJECT

public:
  // The project file path proposes the file name (empty: "No_Name").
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
  // The folder proposed for the PDF; it carries the last browsed folder to the
  // next use within the run.
  static QString& Path();

public slots:
  void OnBrowseButtonClick();

private:
  // OK is offered only while the scale field holds an acceptable number.
  void UpdateOkButton();

  Ui_PdfDialog* ui_;
};
