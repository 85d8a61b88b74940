/*
 * Builds a log's properties dialog from top to bottom: a read-only path box, a tab widget and
 * OK/Cancel buttons. It then fills the tabs with the curve pen editor and the LAS header view.
 * Subclasses call AddWidget after this constructor, so their tabs follow these two shared ones.
 * GetPen reads the pen editor once the dialog has been closed.
 */
#include "browser/BaseLogPropertiesDlg.h"

#include "browser/LASHeaderWidget.h"
#include "viewconfig/LineProperties.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

BaseLogPropertiesDlg::BaseLogPropertiesDlg(QWidget* parent, QString const& filePath, QPen const& pen,
                                           LASHeaderSection const& version, LASHeaderSection const& wellInformation,
                                           LASHeaderSection const& curveInformation,
                                           LASHeaderSection const& parameters, LASHeaderSection const& other)
  : QDialog(parent)
{
  resize(526, 595);
  setWindowTitle(QStringLiteral("Log Properties"));
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* pathGroup = new QGroupBox(QStringLiteral("Log File Path"), this);
  auto* pathLayout = new QVBoxLayout(pathGroup);
  // The path is shown with native separators; OnOpenLocation converts it back before it takes the
  // folder.
  pathEdit = new QLineEdit(QDir::toNativeSeparators(filePath), pathGroup);
  pathEdit->setReadOnly(true);
  pathLayout->addWidget(pathEdit);
  // The folder button exists only for a file that is present on disk when the dialog opens.
  if (QFileInfo::exists(filePath))
  {
    auto* open = new QPushButton(QStringLiteral("Open Log-file Folder"), pathGroup);
    pathLayout->addWidget(open);
    connect(open, &QPushButton::clicked, this, &BaseLogPropertiesDlg::OnOpenLocation);
  }
  layout->addWidget(pathGroup);

  tabWidget = new QTabWidget(this);
  layout->addWidget(tabWidget);

  buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
  connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttonBox);

  // The editor is created without a parent; AddWidget's layout puts it into a tab page, which the
  // tab widget then owns.
  lineProperties = new LineProperties(nullptr, pen);
  AddWidget(lineProperties, QStringLiteral("Curve Appearance"));
  AddWidget(new LASHeaderWidget(nullptr, version, wellInformation, curveInformation, parameters, other),
            QStringLiteral("LAS Header"));
  tabWidget->setCurrentIndex(0);
}

QPen BaseLogPropertiesDlg::GetPen() const
{
  return lineProperties->GetPen();
}

int BaseLogPropertiesDlg::AddWidget(QWidget* widget, QString const& title)
{
  // Each widget gets its own page with a 5-pixel margin, so the tab content does not touch the tab
  // frame.
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(5, 5, 5, 5);
  layout->addWidget(widget);
  return tabWidget->addTab(page, title);
}

void BaseLogPropertiesDlg::OnOpenLocation()
{
  // The absolute path of a file is its folder: a shown "C:\logs\a.las" becomes "C:/logs/a.las",
  // and its folder is "C:/logs".
  QString const folder = QFileInfo(QDir::fromNativeSeparators(pathEdit->text())).absolutePath();
  QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
