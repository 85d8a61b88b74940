#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The questions and messages around the files that a command writes for the
// user (conversions and exports), and the folder where an export is offered.
namespace Corevantis {

// `lead` with the folder (native separators) for %1, then a blank line and the
// files' names, one a line.
QString FolderAndNames(QString const& lead, QString const& folder, QStringList const& files);

// Asks once before files of `folder` that a command is about to write would
// replace existing ones: "This file of the <job> exists in <folder>:" and the
// names, then "Replace it with the <done> file?" (plural forms for several),
// with the buttons "Replace" and "Cancel", Cancel the default and the answer
// of Escape. True when none of the files exists or the user chose Replace.
// A folder of that name is no file to replace: the writer reports it.
bool MayReplaceFiles(QWidget* parent, QString const& title, QString const& folder, QStringList const& files,
                     QString const& job, QString const& done);

// The one-file form of MayReplaceFiles for an export: the file's own folder,
// job "export", done "exported".
bool MayReplaceExportFile(QWidget* parent, QString const& title, QString const& file);

// Whether two names reach the same file (names resolved against the working
// folder and cleaned, as the writers resolve them); empty names never do.
bool IsSameFileName(QString const& a, QString const& b);

// Tells which files were written: "1 <kind> file written in <folder>:" or
// "<n> <kind> files written in <folder>:", then the names; a box without
// parent, as the results of background jobs are shown.
void ShowFilesWritten(QString const& kind, QString const& folder, QStringList const& files);

// The folder where an export is offered: the project file's folder when the
// project has a file, otherwise the user's documents folder (the home folder
// when there is none). Always absolute, never the working folder.
QString ExportFolder(QString const& projectFilePath);

}  // namespace Corevantis
