/*
 * Drives the main window's DLIS commands end to end. Each test queues scripted answers for the
 * modals a command opens (file picker, channel selector, folder dialog, message box), triggers the
 * menu action, and then checks the steps left, the busy count, the overlays and the files written.
 * PickFolder and Select build those steps, and Bytes reads results back. Overlays and NoJob look
 * for leftover export threads, overlays, busy marks or an open modal. Conversions end on their own
 * thread, so tests that need the result poll NoJob together with an empty script before checking
 * anything.
 */
#include "FrameDataSupport.h"

#include "dlis/convert/DlisExportingThread.h"
#include "dlis/convert/widgets/ConversionDialog.h"
#include "dlis/convert/widgets/CustomResolutionWidget.h"
#include "dlis/convert/widgets/DataChannelTable.h"
#include "dlis/convert/widgets/ResampleSelection.h"
#include "model/widgets/ProgressIndicatorOverlay.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using cxtest::CloseBox;
using cxtest::FrameDataTest;
using cxtest::ModalScript;
using cxtest::PickFiles;
using cxtest::Press;
using cxtest::ShownBox;

// Staged by several tests. Its base name reappears in every expected output file name below, so
// renaming the fixture means changing those strings too.
const QString kReal = "dlis/206_05a-_3_DWL_DWL_WIRE_258276498.DLIS";

// Step: pick a folder in Qt's own folder dialog; an empty folder cancels it.
ModalScript::Step PickFolder(QString const& folder)
{
  return [folder](QWidget* widget) {
    auto* dialog = qobject_cast<QFileDialog*>(widget);
    // A fatal failure here aborts only this step; the class name shows which widget opened instead
    // of the file dialog.
    ASSERT_NE(dialog, nullptr) << widget->metaObject()->className();
    if (folder.isEmpty())
    {
      // Rejecting hands the command no folder, which the cancelled-folder test relies on to see
      // that no job starts.
      dialog->reject();
      return;
    }
    dialog->setDirectory(folder);
    // The name field of Qt's widget-based dialog is found by its object name and set to the
    // folder, so the accepted selection is that folder.
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(folder);
    static_cast<QDialog*>(dialog)->accept();
  };
}

// Step: in the channel selector choose a custom step (empty: native) and press OK.
ModalScript::Step Select(QString const& step)
{
  return [step](QWidget* widget) {
    auto* dialog = qobject_cast<ConversionDialog*>(widget);
    ASSERT_NE(dialog, nullptr) << widget->metaObject()->className();
    // Every channel of every frame.
    for (auto const& [frame, table] : dialog->GetDataChannelTable()->GetTables())
      dialog->GetDataChannelTable()->OnMasterCheckBoxClicked(true, table);
    // An empty step keeps the dialog's initial resampling. With kReal that gives one file per
    // frame table (suffixes .2000T and .800T below), while a step of "1" gives a single file.
    if (!step.isEmpty())
    {
      CustomResolutionWidget* custom = dialog->GetResampleSelection()->GetCustomWidget();
      // The custom option is clicked before the step is typed, so the typed value is the one in
      // force when the dialog is accepted.
      custom->GetButton()->click();
      custom->GetLineEdit()->setText(step);
    }
    dialog->accept();
  };
}

QByteArray Bytes(QString const& path)
{
  QFile file(path);
  // An unreadable file yields the marker "(missing)" rather than an empty array, so a failed
  // comparison prints something readable.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Adds checks over the fixture's frame_ for conversions that run on their own thread.
class FrameDlis : public FrameDataTest
{
protected:
  // The overlay declares no meta-object of its own: look it up by type.
  std::vector<ProgressIndicatorOverlay*> Overlays() const
  {
    std::vector<ProgressIndicatorOverlay*> overlays;
    // findChildren searches the whole subtree, so an overlay under any child widget is found too.
    for (QWidget* w : frame_->findChildren<QWidget*>())
      if (auto* overlay = dynamic_cast<ProgressIndicatorOverlay*>(w))
        overlays.push_back(overlay);
    return overlays;
  }
  bool NoJob() const
  {
    // True only when every sign of a conversion is gone: no DlisExportingThread child, no overlay,
    // a busy count of zero and no modal left open, such as the result box.
    return frame_->findChildren<DlisExportingThread*>().isEmpty() && Overlays().empty() &&
           frame_->GetBusyCount() == 0 && QApplication::activeModalWidget() == nullptr;
  }
};

TEST_F(FrameDlis, BrowserOpensTheChosenFileAndReportsReaderErrors)
{
  // Both DLIS commands are enabled before any file has been chosen.
  EXPECT_TRUE(Action("&DLIS Browser")->isEnabled());
  EXPECT_TRUE(Action("&Convert DLIS to LAS")->isEnabled());
  const QString name = Stage("dlis/small.dlis");
  QString title;
  {
    ModalScript script;
    // The first step answers the file picker. The second receives whatever modal the browser
    // opens, keeps its title and rejects it.
    script.Then(PickFiles(folder_.path(), {name})).Then([&](QWidget* w) {
      title = w->windowTitle();
      static_cast<QDialog*>(w)->reject();
    });
    Action("&DLIS Browser")->trigger();
    // Zero steps left: both modals appeared while trigger ran.
    EXPECT_EQ(script.Remaining(), 0u);
  }
  EXPECT_EQ(title, "DLIS Browser");
  // Picking a file stores its folder as the DLIS path; comparing as QDir keeps a difference in
  // path spelling alone from failing the check.
  EXPECT_EQ(QDir(SettingsSingleton::Instance()->GetDlisPath()), QDir(folder_.path()));

  // Bytes with no DLIS structure make the reader fail. The error must come as a parentless box,
  // and no modal may stay open afterwards.
  Write("broken.dlis", QByteArray("not a DLIS file at all"));
  ShownBox shown;
  ModalScript script;
  script.Then(PickFiles(folder_.path(), {"broken.dlis"})).Then(CloseBox(&shown));
  Action("&DLIS Browser")->trigger();
  EXPECT_EQ(script.Remaining(), 0u);
  EXPECT_FALSE(shown.text.isEmpty());
  EXPECT_FALSE(shown.hasParent);
  EXPECT_TRUE(QApplication::activeModalWidget() == nullptr);
}

TEST_F(FrameDlis, ConversionRunsUnderTheOverlayAndWritesTheFile)
{
  const QString name = Stage(kReal);
  QTemporaryDir out;
  QString overlayText;
  int busy = 0;
  ShownBox success;
  ModalScript script;
  // With a step of "1" the conversion writes one file, so the success box is the fourth and last
  // step.
  script.Then(PickFiles(folder_.path(), {name})).Then(Select("1")).Then(PickFolder(out.path())).Then(CloseBox(&success));
  Action("&Convert DLIS to LAS")->trigger();
  // One step left right after trigger: the first three modals ran inside it, but the success box
  // waits for the background job, so trigger returned while the conversion was still running.
  EXPECT_EQ(script.Remaining(), 1u);
  // Before the event loop runs, the job holds exactly one busy mark under exactly one overlay.
  busy = frame_->GetBusyCount();
  EXPECT_EQ(busy, 1);
  EXPECT_EQ(Overlays().size(), 1u);
  (void)QTest::qWaitFor([&] {
    const auto overlays = Overlays();
    if (!overlays.empty())
      overlayText = overlays.front()->GetText();
    return NoJob() && script.Remaining() == 0;
  }, 60000);
  ASSERT_TRUE(NoJob());
  // The folder is shown with native separators, followed by the bare file name.
  EXPECT_EQ(success.text, "1 LAS file written in " + QDir::toNativeSeparators(out.path()) +
                              ":\n\n206_05a-_3_DWL_DWL_WIRE_258276498.las");
  // Polled every 500 ms: the job may end before the first reading.
  EXPECT_TRUE(overlayText.startsWith(" \n") || overlayText.startsWith("1 / 1")) << overlayText.toStdString();
  EXPECT_TRUE(QFileInfo::exists(out.filePath("206_05a-_3_DWL_DWL_WIRE_258276498.las")));
}

TEST_F(FrameDlis, FilesOfTheConversionAreReplacedOnlyWhenTheUserSaysSo)
{
  const QString name = Stage(kReal);
  QTemporaryDir out;
  // Native sampling writes two files, ending .2000T.las and .800T.las; only the .800T one exists
  // beforehand.
  const QString base = out.filePath("206_05a-_3_DWL_DWL_WIRE_258276498");
  const QString fast = base + ".2000T.las";
  const QString slow = base + ".800T.las";
  // The conversion never writes this content, so finding it unchanged proves that the file was
  // untouched.
  const QByteArray before("A pass of the survey, not to be lost\r\n");
  {
    // Scoped so the file is closed and flushed before the command runs.
    QFile file(slow);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(before);
  }
  const QString folder = QDir::toNativeSeparators(out.path());

  // Cancel: one question naming the existing file, then nothing written.
  ShownBox question;
  {
    ModalScript script;
    script.Then(PickFiles(folder_.path(), {name})).Then(Select("")).Then(PickFolder(out.path()))
        .Then(Press("Cancel", &question));
    Action("&Convert DLIS to LAS")->trigger();
    EXPECT_EQ(script.Remaining(), 0u);
  }
  // Only the file that already exists is named; the .2000T output is not mentioned.
  EXPECT_EQ(question.text, "This file of the conversion exists in " + folder +
                               ":\n\n206_05a-_3_DWL_DWL_WIRE_258276498.800T.las\n\nReplace it with the converted file?");
  // This question has a parent window, unlike the result boxes, which have none.
  EXPECT_TRUE(question.hasParent);
  // Holds at once, without waiting: cancelling at the question starts no job.
  EXPECT_TRUE(NoJob());
  EXPECT_EQ(Bytes(slow), before);
  // Hidden files are listed too, so a temporary file left beside the original would show up here.
  EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(slow).fileName()});

  // Replace: every file written, then the success text lists them.
  ShownBox success;
  ModalScript script;
  script.Then(PickFiles(folder_.path(), {name})).Then(Select("")).Then(PickFolder(out.path()))
      .Then(Press("Replace", &question)).Then(CloseBox(&success));
  Action("&Convert DLIS to LAS")->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return NoJob() && script.Remaining() == 0; }, 60000));
  EXPECT_TRUE(Bytes(fast).contains("~ASCII Log Data"));
  EXPECT_TRUE(Bytes(slow).contains("~ASCII Log Data"));
  EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            (QStringList{QFileInfo(fast).fileName(), QFileInfo(slow).fileName()}));
  // "files" is plural for two, and the file names follow, one per line, after the folder.
  EXPECT_EQ(success.text, "2 LAS files written in " + folder +
                              ":\n\n206_05a-_3_DWL_DWL_WIRE_258276498.2000T.las\n"
                              "206_05a-_3_DWL_DWL_WIRE_258276498.800T.las");
  EXPECT_FALSE(success.hasParent);
}

TEST_F(FrameDlis, FailuresAndCancelledFolder)
{
  const QString name = Stage(kReal);
  {
    // A cancelled folder dialog starts no job.
    ModalScript script;
    // The empty folder makes PickFolder reject, which is the last scripted modal.
    script.Then(PickFiles(folder_.path(), {name})).Then(Select("")).Then(PickFolder(QString()));
    Action("&Convert DLIS to LAS")->trigger();
    EXPECT_EQ(script.Remaining(), 0u);
    // Checked without waiting: a cancelled folder leaves no thread child and no busy mark.
    EXPECT_TRUE(frame_->findChildren<DlisExportingThread*>().isEmpty());
    EXPECT_EQ(frame_->GetBusyCount(), 0);
  }
  // A folder that is gone when the job writes: the job's message, exactly.
  QTemporaryDir out;
  const QString gone = out.filePath("gone");
  ASSERT_TRUE(QDir().mkpath(gone));
  ShownBox shown;
  ModalScript script;
  // The folder is chosen and then deleted before the job writes, so the failure comes from the
  // export job itself.
  script.Then(PickFiles(folder_.path(), {name})).Then(Select("")).Then([&](QWidget* w) {
    PickFolder(gone)(w);
    QDir(gone).removeRecursively();
  }).Then(CloseBox(&shown));
  Action("&Convert DLIS to LAS")->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return NoJob() && script.Remaining() == 0; }, 60000));
  // Unlike the success text, this path keeps forward separators, and the message names the .2000T
  // output.
  EXPECT_EQ(shown.text, "Unable to write LAS file: " + gone + "/206_05a-_3_DWL_DWL_WIRE_258276498.2000T.las: the folder " +
                           gone + " does not exist");
  EXPECT_FALSE(shown.hasParent);
}

TEST_F(FrameDlis, ClosingDuringAConversionEnds)
{
  const QString name = Stage(kReal);
  QTemporaryDir out;
  ModalScript script;
  script.Then(PickFiles(folder_.path(), {name})).Then(Select("")).Then(PickFolder(out.path()));
  Action("&Convert DLIS to LAS")->trigger();
  // All three modals are used up inside trigger, so the job has been started by the time it
  // returns.
  EXPECT_EQ(script.Remaining(), 0u);
  // The window goes with its job (not yet deleted, most likely still
  // running): its destruction waits for the job and must end.
  EXPECT_EQ(frame_->findChildren<DlisExportingThread*>().size(), 1);
  frame_.reset();
  // Nothing is checked after the reset; reaching this line is the pass.
  SUCCEED();
}

}  // namespace
