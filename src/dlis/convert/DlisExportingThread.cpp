/*
 * Runs one DLIS-to-LAS conversion off the GUI thread and predicts the files it writes. The
 * constructor copies the choices, so the selector may change them afterwards. run opens the file,
 * checks the chosen channels, reads their data, and hands them to LasGenerator in the mode of
 * ExportResolutionSettings, then emits resultReady exactly once. OutputFiles derives the same
 * paths through LasGenerator's static path helpers without opening the DLIS file. The destructor
 * blocks until run has ended.
 */
#include "dlis/convert/DlisExportingThread.h"

#include "dlis/DLIS_File.h"
#include "dlis/convert/LasGenerator.h"
#include "model/ProgressCounter.h"
#include "model/core/Corevantis.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>

#include <exception>
#include <stdexcept>

DlisExportingThread::DlisExportingThread(QObject* parent, QString const& dlis_path, QString const& output_folder,
                                         SelectionMap const& selection_, ExportResolutionSettings const& resolution_,
                                         IntervalSelection_Struct const& interval_)
    : QThread(parent),
      dlisPath(dlis_path),
      outputFolder(output_folder),
      selection(selection_),
      resolution(resolution_),
      interval(interval_),
      progress_(std::make_shared<ProgressCounter>()) {}

namespace {

// Output folder plus the DLIS name without its last suffix: "/out" and "/logs/well.A.dlis" give
// "/out/well.A"; the path helpers add the frame part and ".las".
std::string OutputBase(QString const& dlis_path, QString const& output_folder) {
  return (output_folder + QStringLiteral("/") + QFileInfo(dlis_path).completeBaseName()).toUtf8().toStdString();
}

}  // namespace

QStringList DlisExportingThread::OutputFiles(QString const& dlis_path, QString const& output_folder,
                                             SelectionMap const& selection,
                                             ExportResolutionSettings const& resolution) {
  const std::string output_base = OutputBase(dlis_path, output_folder);
  std::vector<std::string> paths;
  try {
    switch (resolution.mode) {
      case 0:
        // One path per frame that has a channel besides its index, with _2, _3 added when cleaned
        // frame names collide.
        for (auto const& entry : LasGenerator::FrameFilePaths(selection, output_base)) paths.push_back(entry.second);
        break;
      case 1:
        paths.push_back(LasGenerator::FrameFilePath(output_base, resolution.text.toUtf8().toStdString()));
        break;
      case 2:
        paths.push_back(LasGenerator::MergedFilePath(output_base));
        break;
      default:
        break;
    }
  } catch (std::exception const&) {
    // A name that would leave the folder: the conversion refuses it in words.
    paths.clear();
  }
  QStringList files;
  for (std::string const& path : paths) files << QString::fromUtf8(path.c_str());
  return files;
}

DlisExportingThread::~DlisExportingThread() {
  // A question of the data pass may wait for the GUI thread, which is the
  // one waiting here (at shutdown its event loop has ended): deliver such
  // calls while waiting.
  QCoreApplication* app = QCoreApplication::instance();
  // Only the GUI thread needs to deliver queued calls; any other thread simply waits.
  const bool gui_thread = app != nullptr && QThread::currentThread() == app->thread();
  // Polls every 20 ms so that posted meta-calls are delivered between polls.
  while (!wait(20))
    if (gui_thread) QCoreApplication::sendPostedEvents(app, QEvent::MetaCall);
}

void DlisExportingThread::run() {
  QString message;
  QStringList written;
  bool success = false;
  try {
    DLIS_File file(dlisPath.toUtf8().toStdString());
    // A chosen channel whose values cannot become numbers stops the conversion before the data pass.
    file.CheckNumericChannels(selection);
    // Reads only the chosen channels; the exports below change this data in place.
    file.ReadData(selection);
    LasGenerator generator(file, progress_);
    const std::string output_base = OutputBase(dlisPath, outputFolder);
    switch (resolution.mode) {
      case 0:
        generator.ExportToLAS(selection, output_base, interval);
        break;
      case 1:
        generator.ExportToLAS(selection, output_base, resolution.text.toUtf8().toStdString(), interval);
        break;
      case 2: {
        bool ok = false;
        // The step is parsed in the user's number format, as typed in the selector.
        const double step = Corevantis::StringToDouble(resolution.text, &ok);
        if (!ok) throw std::invalid_argument("Invalid index step: " + resolution.text.toUtf8().toStdString());
        generator.ExportToLAS(selection, output_base, step, interval);
        break;
      }
      default:
        throw std::invalid_argument("Unknown conversion mode: " + std::to_string(resolution.mode));
    }
    for (std::string const& path : generator.GetWrittenFiles()) written << QString::fromUtf8(path.c_str());
    success = true;
  } catch (std::exception const& e) {
    message = QString::fromUtf8(e.what());
  }
  // Reached on every path, because each std::exception is caught; written is filled only after the
  // export has returned.
  emit resultReady(success, message, written);
}
