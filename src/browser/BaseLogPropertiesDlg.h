#pragma once

#include <QDialog>
#include <QPen>
#include <QString>

class LASHeaderSection;
class LineProperties;
class QDialogButtonBox;
class QLineEdit;
class QTabWidget;

// Where a log was loaded from, the pen its curves are drawn with and its LAS
// header; subclasses add one tab of their own.
class BaseLogPropertiesDlg : public QDialog
{
  Q_OBJECT

public:
  BaseLogPropertiesDlg(QWidget* parent, QString const& filePath, QPen const& pen, LASHeaderSection const& version,
                       LASHeaderSection const& wellInformation, LASHeaderSection const& curveInformation,
                       LASHeaderSection const& parameters, LASHeaderSection const& other);

  QPen GetPen() const;
  // Wraps the widget in a new tab page with the given title; returns its index.
  int AddWidget(QWidget* widget, QString const& title);

public slots:
  // Shows the folder of the log file in the system's file manager.
  void OnOpenLocation();

protected:
  QDialogButtonBox* buttonBox;

private:
  LineProperties* lineProperties;
  QLineEdit* pathEdit;
  QTabWidget* tabWidget;
};
