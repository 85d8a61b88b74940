/*
 * Drives the main window's Settings and PDF commands through their modal dialogs, with a
 * ModalScript answering each dialog or box in turn. Run triggers an action and waits for the
 * script to use up its steps and for no modal widget to remain, so each test checks results only
 * after the dialogs have closed. Settings and Pdf build script steps that fill a dialog's form and
 * close it. PaintCounter stands in for a separate top-level window that a settings change must
 * repaint.
 */
#include "FrameDataSupport.h"

#include "display/column/ColumnWindow.h"
#include "display/column/PdfDialog.h"
#include "model/widgets/SettingsDialog.h"

#include "ui_PdfDialog.h"
#include "ui_SettingsDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace {

using namespace cxtest;

// Counts its paint events, so a test can see that a settings change repaints windows outside the
// main window.
struct PaintCounter : QWidget
{
  int paints = 0;
  void paintEvent(QPaintEvent*) override { ++paints; }
};

class FrameDialogCommands : public FrameDataTest
{
protected:
  // Runs the action with the script's steps and waits until they are done.
  void Run(QString const& action, ModalScript& script)
  {
    Action(action)->trigger();
    // Two waits, because the steps can all have run while a dialog is still open, as when the Pdf
    // step accepts on a later timer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.Remaining() == 0; }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 20000));
  }

  // Step: fill the settings dialog and press OK or Cancel.
  static ModalScript::Step Settings(std::function<void(Ui_SettingsDialog*)> fill, bool ok)
  {
    // Captures fill and ok by value, since the step runs later from the script, after Settings has
    // returned.
    return [fill, ok](QWidget* widget) {
      auto* dialog = qobject_cast<SettingsDialog*>(widget);
      ASSERT_NE(dialog, nullptr) << widget->metaObject()->className();
      fill(dialog->GetUi());
      // Which button is clicked is what the tests compare: only OK may apply the changes.
      dialog->GetUi()->buttonBox->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    };
  }

  // Step: name the PDF file and scale and accept the dialog.
  static ModalScript::Step Pdf(QString const& file, QString const& scale = QStringLiteral("200"))
  {
    return [file, scale](QWidget* widget) {
      auto* dialog = qobject_cast<PdfDialog*>(widget);
      ASSERT_NE(dialog, nullptr) << widget->metaObject()->className();
      dialog->GetUi()->file_name_le->setText(file);
      dialog->GetUi()->scale_le->setText(scale);
      // Accepted directly, so that a scale the OK button refuses still reaches
      // the command; once this step has returned, so that the script answers
      // the question OK may ask.
      QTimer::singleShot(0, dialog, [dialog] { dialog->accept(); });
    };
  }
};

TEST_F(FrameDialogCommands, SettingsPdfAndNotesAreWiredTheRestWaits)
{
  // These three commands must be enabled and wired even before any survey exists.
  for (QString const& text : QStringList{"&Settings", "&Generate PDF file", "&Edit Survey Notes"})
  {
    QAction* action = Action(text);
    EXPECT_TRUE(action->isEnabled()) << text.toStdString();
    EXPECT_FALSE(frame_->GetUnwiredActions().contains(action)) << text.toStdString();
  }
  // With a survey open, every action still listed as unwired stays disabled.
  NewSurvey("A");
  for (QAction* action : frame_->GetUnwiredActions())
    EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
}

TEST_F(FrameDialogCommands, SettingsApplyOnOkOnly)
{
  const int a = NewSurvey("A");
  // Counted to show that Cancel emits neither change and OK emits each exactly once.
  QSignalSpy unitChanges(Window(a), &ColumnWindow::DepthUnitChanged_Signal);
  QSignalSpy separatorChanges(frame_.get(), &CorevantisFrame::SeparatorChange_Signal);
  ASSERT_FALSE(SettingsSingleton::Instance()->IsMetricDepth());

  {
    ModalScript script;
    // Metric is chosen but the dialog is cancelled, so nothing may change.
    script.Then(Settings([](Ui_SettingsDialog* ui) { ui->cb_depth_unit->setCurrentText("m"); }, false));
    Run("&Settings", script);
  }
  EXPECT_FALSE(SettingsSingleton::Instance()->IsMetricDepth());
  EXPECT_EQ(unitChanges.count(), 0);
  EXPECT_EQ(separatorChanges.count(), 0);

  // A window of its own that formats its numbers when painted (a chart) is
  // painted again in the new format.
  PaintCounter chart;
  chart.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
  QApplication::processEvents();
  // Reset after the first exposure's paints, so only repaints caused by the settings change are
  // counted.
  chart.paints = 0;
  // A status message in the old format, which applying the settings must clear.
  frame_->statusBar()->showMessage(QStringLiteral("Depth: 1,000.00ft. "));
  {
    ModalScript script;
    script.Then(Settings(
        [](Ui_SettingsDialog* ui) {
          ui->cb_depth_unit->setCurrentText("m");
          ui->rb_international->setChecked(true);
        },
        true));
    Run("&Settings", script);
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return chart.paints > 0; }, 5000));
  EXPECT_EQ(frame_->statusBar()->currentMessage(), QString());
  EXPECT_TRUE(SettingsSingleton::Instance()->IsMetricDepth());
  EXPECT_TRUE(Action("&Toggle Depth Unit")->isChecked());
  // Compared as images, since QIcon has no equality; the toggle must show the frame's current
  // depth-unit icon.
  EXPECT_EQ(Action("&Toggle Depth Unit")->icon().pixmap(24, 24).toImage(),
            frame_->GetDepthUnitIcon().pixmap(24, 24).toImage());
  EXPECT_EQ(unitChanges.count(), 1);
  EXPECT_EQ(SettingsSingleton::Instance()->GetSeparatorSelection(), INTERNATIONAL);
  EXPECT_FALSE(Action("&Toggle Separator")->isChecked());
  EXPECT_EQ(separatorChanges.count(), 1);
  // The locale follows the international choice: 0.25 prints with a comma.
  EXPECT_EQ(SettingsSingleton::Instance()->GetLocale().toString(0.25), "0,25");
}

TEST_F(FrameDialogCommands, PdfWithoutASurveyWritesNothing)
{
  ModalScript script;
  // With no survey, accepting the dialog must produce no file.
  script.Then(Pdf(Path("nothing.pdf")));
  Run("&Generate PDF file", script);
  EXPECT_FALSE(QFile::exists(Path("nothing.pdf")));
}

TEST_F(FrameDialogCommands, PdfIsWrittenOrItsFailureShown)
{
  NewSurvey("A");
  Import({Stage("las/column/gr_ccl_temp.las")});

  // Reads the export back, with a marker text when the file is missing so that comparisons fail
  // visibly.
  auto bytes = [&] {
    QFile file(Path("tracks.pdf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
  };
  {
    // The finished export says which file it wrote.
    ShownBox success;
    ModalScript script;
    // Fill and accept the dialog, then close the success box and record its text.
    script.Then(Pdf(Path("tracks.pdf"))).Then(CloseBox(&success));
    Run("&Generate PDF file", script);
    EXPECT_TRUE(bytes().startsWith("%PDF"));
    EXPECT_EQ(success.text, "1 PDF file written in " + QDir::toNativeSeparators(folder_.path()) + ":\n\ntracks.pdf");
    EXPECT_FALSE(success.hasParent);
  }
  {
    // The same typed name again: one question; Cancel keeps the file and the
    // dialog, which is then cancelled.
    QByteArray const kept = bytes();
    ShownBox asked;
    ModalScript script;
    script.Then(Pdf(Path("tracks.pdf"))).Then(Press("Cancel", &asked)).Then([](QWidget* widget) {
      auto* dialog = qobject_cast<PdfDialog*>(widget);
      ASSERT_NE(dialog, nullptr);
      dialog->reject();
    });
    Run("&Generate PDF file", script);
    EXPECT_EQ(asked.title, "Export PDF");
    EXPECT_EQ(asked.text, "This file of the export exists in " + QDir::toNativeSeparators(folder_.path()) +
                              ":\n\ntracks.pdf\n\nReplace it with the exported file?");
    EXPECT_EQ(bytes(), kept);
    // Replace writes it anew.
    QFile::remove(Path("tracks.pdf"));
    QFile file(Path("tracks.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Contents that are not a PDF, so the startsWith check below proves the file was overwritten.
    file.write("an earlier print");
    file.close();
    ShownBox success;
    ModalScript replace;
    replace.Then(Pdf(Path("tracks.pdf"))).Then(Press("Replace", &asked)).Then(CloseBox(&success));
    Run("&Generate PDF file", replace);
    EXPECT_TRUE(bytes().startsWith("%PDF"));
    EXPECT_TRUE(success.text.startsWith("1 PDF file written in ")) << success.text.toStdString();
  }

  struct Case
  {
    QString file;
    QString scale;
    QString text;
  };
  // Three failures: a folder that does not exist, a device that refuses writes, and a scale of
  // zero that gives no valid page height.
  Case const cases[] = {
      {Path("missing/out.pdf"), "200",
       "Could not write the PDF file " + Path("missing/out.pdf") + ": the folder " + Path("missing") +
           " does not exist"},
      {"/dev/full", "200", "Could not write the PDF file /dev/full: "},
      {Path("zero.pdf"), "0", "PDF page height out of range for scale 1:0"},
  };
  for (Case const& c : cases)
  {
    // Names the file in any failure reported from this iteration.
    SCOPED_TRACE(c.file.toStdString());
    ShownBox shown;
    ShownBox asked;
    ModalScript script;
    script.Then(Pdf(c.file, c.scale));
    // /dev/full exists: the export asks first.
    if (QFileInfo::exists(c.file))
      script.Then(Press("Replace", &asked));
    script.Then(CloseBox(&shown));
    Run("&Generate PDF file", script);
    EXPECT_EQ(shown.title, "Unable to export PDF");
    // Only the start is compared, since the /dev/full message ends with the system's error text.
    EXPECT_TRUE(shown.text.startsWith(c.text)) << shown.text.toStdString();
    EXPECT_FALSE(shown.hasParent);
  }
  // The zero-scale case must leave no file behind.
  EXPECT_FALSE(QFile::exists(Path("zero.pdf")));
  // The program goes on.
  EXPECT_TRUE(frame_->isVisible());
}

}  // namespace
