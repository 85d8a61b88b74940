/*
 * Builds the texts of two message boxes, one asking before files are replaced and one listing the
 * files written, and picks the folder offered for exports. MayReplaceFiles and ShowFilesWritten
 * each fill a lead whose %1 is left open, and FolderAndNames then puts in the folder and appends
 * the bare names. MayReplaceExportFile is the one-file path into MayReplaceFiles.
 */
#include "model/core/OutputFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace Corevantis {

QString FolderAndNames(QString const& lead, QString const& folder, QStringList const& files)
{
  QStringList names;
  // Only the names are listed; the folder appears once, in the lead.
  for (QString const& file : files)
    names << QFileInfo(file).fileName();
  // Only %1 is left in `lead` here, so every other placeholder must already be filled.
  return lead.arg(QDir::toNativeSeparators(folder)) + QStringLiteral("\n\n") + names.join(QLatin1Char('\n'));
}

bool MayReplaceFiles(QWidget* parent, QString const& title, QString const& folder, QStringList const& files,
                     QString const& job, QString const& done)
{
  QStringList existing;
  for (QString const& file : files)
  {
    QFileInfo const info(file);
    // Folders are skipped, so only existing plain files are asked about.
    if (info.exists() && !info.isDir())
      existing << file;
  }
  if (existing.isEmpty())
    return true;
  bool const one = existing.size() == 1;
  // One multi-argument call fills %1 with the literal "%1" and %2 with `job` in a single pass, so
  // %1 survives for FolderAndNames. For example, job "export" gives "This file of the export
  // exists in %1:".
  QString const lead = (one ? QStringLiteral("This file of the %2 exists in %1:")
                            : QStringLiteral("These files of the %2 exist in %1:"))
                           .arg(QStringLiteral("%1"), job);
  QString const ask = one ? QStringLiteral("\n\nReplace it with the %1 file?").arg(done)
                          : QStringLiteral("\n\nReplace them with the %1 files?").arg(done);
  QMessageBox box(QMessageBox::Question, title, FolderAndNames(lead, folder, existing) + ask, QMessageBox::NoButton,
                  parent);
  QPushButton* replace = box.addButton(QObject::tr("Replace"), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QObject::tr("Cancel"), QMessageBox::RejectRole);
  // Enter and Escape both land on Cancel, so nothing is replaced by default.
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.exec();
  // Any outcome but a click on Replace answers false.
  return box.clickedButton() == replace;
}

bool MayReplaceExportFile(QWidget* parent, QString const& title, QString const& file)
{
  return MayReplaceFiles(parent, title, QFileInfo(file).absolutePath(), {file}, QStringLiteral("export"),
                         QStringLiteral("exported"));
}

bool IsSameFileName(QString const& a, QString const& b)
{
  // Two empty names are not the same file either.
  if (a.isEmpty() || b.isEmpty())
    return false;
  // Both sides are made absolute against the working folder and cleaned, so "a/../b.txt" equals
  // "b.txt". The comparison is an exact string comparison.
  return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

void ShowFilesWritten(QString const& kind, QString const& folder, QStringList const& files)
{
  // The count is written with QString::number, so it is never locale-grouped.
  QString const lead = (files.size() == 1 ? QStringLiteral("1 %2 file written in %1:")
                                          : QString::number(files.size()) + QStringLiteral(" %2 files written in %1:"))
                           .arg(QStringLiteral("%1"), kind);
  QMessageBox box(QMessageBox::Information, QString(), FolderAndNames(lead, folder, files), QMessageBox::Ok);
  box.exec();
}

QString ExportFolder(QString const& projectFilePath)
{
  if (!projectFilePath.isEmpty())
    return QFileInfo(projectFilePath).absolutePath();
  QString const documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The documents location can be empty or missing; the home folder is the fallback.
  if (!documents.isEmpty() && QFileInfo(documents).isDir())
    return QDir::cleanPath(documents);
  return QDir::homePath();
}

}  // namespace Corevantis
