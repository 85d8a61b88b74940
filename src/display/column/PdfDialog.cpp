/*
 * Runs the PDF export dialog with a file name field, a whole-number scale field whose validity
 * gates OK, and a two-entry interval choice. The browsed folder lives in a function-local static
 * that every dialog of the run shares. Browsing fills the field and remembers the confirmed name.
 * accept asks about replacing an existing file only when the field differs from that name.
 */
#include "display/column/PdfDialog.h"

#include "model/core/Corevantis.h"
#include "model/core/CorevantisWidgets.h"
#include "model/core/OutputFiles.h"

#include "ui_PdfDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

#include <climits>

namespace
{
// GetExportInterval compares the combo text with this string; any other text means the screen
// interval.
QString const TOTAL_VIEWABLE_INTERVAL = QStringLiteral("Total Viewable Interval");
QString const SCREEN_INTERVAL = QStringLiteral("Screen Interval");
} // namespace

QString& PdfDialog::Path()
{
  // A function-local static is created on first use and is shared by every PdfDialog until the
  // program ends.
  static QString path;
  return path;
}

PdfDialog::PdfDialog(QWidget* parent, QString const& projectFilePath)
    : QDialog(parent), ui_(new Ui_PdfDialog)
{
  ui_->setupUi(this);
  Corevantis::SetWindowSize(this, 0.4f, 0.4f);

  ui_->interval_cb->addItem(TOTAL_VIEWABLE_INTERVAL);
  ui_->interval_cb->addItem(SCREEN_INTERVAL);
  ui_->interval_cb->setCurrentIndex(0);

  connect(ui_->browse_pb, &QPushButton::clicked, this, &PdfDialog::OnBrowseButtonClick);

  // A scale of 0 or below has no page height: only 1 and above are accepted,
  // in the settings number format; a decimal or a sign is shown as refused.
  Corevantis::SetUpWholeNumberField(ui_->scale_le, 1, INT_MAX);
  // Each edit re-checks the field, and the call after the connect sets OK for whatever the field
  // starts with.
  connect(ui_->scale_le, &QLineEdit::textChanged, this, [this] { UpdateOkButton(); });
  UpdateOkButton();

  QString const name =
      projectFilePath.isEmpty() ? QStringLiteral("No_Name") : QFileInfo(projectFilePath).baseName();
  SetFilename(Path().isEmpty() ? Corevantis::ExportFolder(projectFilePath) : Path(), name);
}

PdfDialog::~PdfDialog()
{
  delete ui_;
}

void PdfDialog::SetFilename(QString const& folder, QString const& name)
{
  QFileInfo const info(QDir(folder), name);
  QString path = info.filePath();
  // The check ignores case: "Log.PDF" is kept as it is, while "log.txt" becomes "log.txt.pdf".
  if (info.suffix().toLower() != QLatin1String("pdf"))
    path += QStringLiteral(".pdf");
  ui_->file_name_le->setText(path);
}

QString PdfDialog::GetFullFilename() const
{
  return ui_->file_name_le->text();
}

int PdfDialog::GetScale() const
{
  QString text = ui_->scale_le->text();
  int position = 0;
  // Any entry that the validator does not accept in full returns 0 instead of a parsed value.
  if (ui_->scale_le->validator()->validate(text, position) != QValidator::Acceptable)
    return 0;
  return static_cast<int>(Corevantis::StringToWholeNumber(text, nullptr));
}

PdfInterval PdfDialog::GetExportInterval() const
{
  return ui_->interval_cb->currentText() == TOTAL_VIEWABLE_INTERVAL ? PDF_TOTAL_VIEWABLE_INTERVAL
                                                                    : PDF_SCREEN_INTERVAL;
}

void PdfDialog::OnBrowseButtonClick()
{
  QString const chosen = QFileDialog::getSaveFileName(this, QStringLiteral("Save File"), ui_->file_name_le->text(),
                                                      QStringLiteral("PDF Files (*.pdf)"));
  if (chosen.isEmpty())
    return;
  QFileInfo const info(chosen);
  // Only the folder is kept for later dialogs; each dialog takes its name from the project again.
  Path() = info.absolutePath();
  SetFilename(Path(), info.fileName());
  // The name is stored as the file dialog returned it. accept compares it with the field, which
  // may have had ".pdf" appended.
  confirmed_ = chosen;
}

void PdfDialog::accept()
{
  QString const name = GetFullFilename();
  // && short-circuits, so the replace question comes only when the field differs from the
  // confirmed name.
  if (!Corevantis::IsSameFileName(name, confirmed_) &&
      !Corevantis::MayReplaceExportFile(this, windowTitle(), name))
    return;
  QDialog::accept();
}

void PdfDialog::UpdateOkButton()
{
  QString text = ui_->scale_le->text();
  int position = 0;
  bool const acceptable =
      ui_->scale_le->validator()->validate(text, position) == QValidator::Acceptable;
  ui_->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(acceptable);
}
