#include "display/column/PdfDialog.h"

#include "common/DialogTestSupport.h"
#include "model/core/CoreTestSupport.h"
#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"

#include "ui_PdfDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
class PdfDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Corevantis::available_screen_size_pixels = QSize(1600, 1000);
    saved_path_ = PdfDialog::Path();
    PdfDialog::Path() = folder_.path();
  }
  void TearDown() override { PdfDialog::Path() = saved_path_; }

  static QPushButton* Ok(PdfDialog& dialog) { return dialog.GetUi()->buttonBox->button(QDialogButtonBox::Ok); }

  // Answers the next file dialog with the name (empty: cancels it).
  static void AnswerFileDialog(QString const& answer)
  {
    QTimer::singleShot(0, [answer] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), "Save File");
      EXPECT_EQ(dialog->nameFilters(), QStringList{"PDF Files (*.pdf)"});
      if (answer.isEmpty())
      {
        dialog->reject();
        return;
      }
      // Typed, not selected: selectFile() leaves the name box alone once it has
      // the focus, and the dialog would then only open the folder.
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(answer);
      QMetaObject::invokeMethod(dialog, "accept");
    });
  }

  QTemporaryDir folder_;
  QString saved_path_;
};
} // namespace

TEST_F(PdfDialogTest, FormAndProposedName)
{
  PdfDialog dialog(nullptr, QString());
  Ui_PdfDialog* ui = dialog.GetUi();
  EXPECT_EQ(dialog.windowTitle(), "Export PDF");
  EXPECT_EQ(dialog.size(), QSize(640, 400));
  EXPECT_EQ(ui->label_3->text(), "1:");
  EXPECT_EQ(ui->scale_le->text(), "200");
  EXPECT_EQ(dialog.GetScale(), 200);
  ASSERT_EQ(ui->interval_cb->count(), 2);
  EXPECT_EQ(ui->interval_cb->itemText(0), "Total Viewable Interval");
  EXPECT_EQ(ui->interval_cb->itemText(1), "Screen Interval");
  EXPECT_EQ(ui->interval_cb->currentIndex(), 0);
  EXPECT_EQ(dialog.GetExportInterval(), PDF_TOTAL_VIEWABLE_INTERVAL);
  ui->interval_cb->setCurrentIndex(1);
  EXPECT_EQ(dialog.GetExportInterval(), PDF_SCREEN_INTERVAL);
  EXPECT_EQ(dialog.GetFullFilename(), QDir(folder_.path()).filePath("No_Name.pdf"));

  struct Case
  {
    const char* project;
    const char* proposed;
  };
  Case const cases[] = {{"/data/run1.cx1", "run1.pdf"}, {"/data/my.project.cx1", "my.pdf"}};
  for (Case const& c : cases)
  {
    PdfDialog named(nullptr, c.project);
    EXPECT_EQ(named.GetFullFilename(), QDir(folder_.path()).filePath(c.proposed)) << c.project;
  }
}

// Until the user browses, the PDF is offered in the project's folder, or in
// the user's documents folder while the project has no file.
TEST_F(PdfDialogTest, StartFolderIsTheProjectsOrTheDocumentsFolder)
{
  EXPECT_EQ(saved_path_, "");
  PdfDialog::Path().clear();
  cxtest::TemporaryHome const home;
  EXPECT_EQ(PdfDialog(nullptr, "/data/wells/run1.cx1").GetFullFilename(), "/data/wells/run1.pdf");
  EXPECT_EQ(PdfDialog(nullptr, QString()).GetFullFilename(), home.Documents() + "/No_Name.pdf");
  cxtest::TemporaryHome const bare(false);
  EXPECT_EQ(PdfDialog(nullptr, QString()).GetFullFilename(), bare.Path() + "/No_Name.pdf");
}

// OK asks once before an existing file is replaced (Cancel the default, and
// the dialog stays open), except for the very name the save-file dialog has
// just confirmed.
TEST_F(PdfDialogTest, OkAsksBeforeReplacingAFileTheBrowseDialogDidNotConfirm)
{
  QString const existing = QDir(folder_.path()).filePath("No_Name.pdf");
  {
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("an earlier print");
  }
  {
    PdfDialog dialog(nullptr, QString());
    dialog.show();
    cxtest::AskedQuestion asked;
    EXPECT_EQ(cxtest::PressOkAnswering(dialog, "Cancel", &asked), -1);
    EXPECT_EQ(asked.question, "Export PDF|This file of the export exists in " +
                                  QDir::toNativeSeparators(folder_.path()) +
                                  ":\n\nNo_Name.pdf\n\nReplace it with the exported file?");
    EXPECT_EQ(asked.defaultButton, "Cancel");
    asked = {};
    EXPECT_EQ(cxtest::PressOkAnswering(dialog, "Replace", &asked), QDialog::Accepted);
    EXPECT_FALSE(asked.question.isEmpty());
  }
  {
    // Chosen in the save-file dialog, which asked itself: no second question.
    PdfDialog dialog(nullptr, QString());
    dialog.show();
    AnswerFileDialog(existing);
    QTimer yes;
    QObject::connect(&yes, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        box->button(QMessageBox::Yes)->click();
    });
    yes.start(10);
    dialog.OnBrowseButtonClick();
    yes.stop();
    ASSERT_EQ(dialog.GetFullFilename(), existing);
    cxtest::AskedQuestion asked;
    EXPECT_EQ(cxtest::PressOkAnswering(dialog, "Cancel", &asked), QDialog::Accepted);
    EXPECT_EQ(asked.question, "");
  }
  {
    // Chosen as "No_Name": the dialog asked about that name, not about the
    // .pdf file that is then shown.
    PdfDialog dialog(nullptr, QString());
    dialog.show();
    AnswerFileDialog(QDir(folder_.path()).filePath("No_Name"));
    dialog.OnBrowseButtonClick();
    ASSERT_EQ(dialog.GetFullFilename(), existing);
    cxtest::AskedQuestion asked;
    EXPECT_EQ(cxtest::PressOkAnswering(dialog, "Cancel", &asked), -1);
    EXPECT_FALSE(asked.question.isEmpty());
  }
  QFile file(existing);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "an earlier print");
}

TEST_F(PdfDialogTest, ScaleFieldGatesOk)
{
  struct Case
  {
    const char* text;
    bool ok;
  };
  Case const cases[] = {{"0", false}, {"-5", false}, {"", false}, {"200", true}, {"1", true}};
  PdfDialog dialog(nullptr, QString());
  for (Case const& c : cases)
  {
    dialog.GetUi()->scale_le->setText(c.text);
    EXPECT_EQ(Ok(dialog)->isEnabled(), c.ok) << c.text;
  }
  dialog.GetUi()->scale_le->setText("");
  EXPECT_EQ(dialog.GetScale(), 0);
}

TEST_F(PdfDialogTest, ScaleIsReadInTheSettingsNumberFormat)
{
  // Typed key by key: every key stays in the field, a text that is no whole
  // number of 1 and above in the settings format is marked and OK refuses it;
  // otherwise OK takes the number the text is in that format.
  struct Case
  {
    Separator_Selection format;
    const char* text;
    int scale;  // 0: refused
  };
  Case const cases[] = {
      {US, "200", 200},          {US, "1,000", 1000},       {US, "2.25", 0},
      {US, "1.000", 0},          {US, "2,25", 0},           {US, "-5", 0},
      {US, "0", 0},              {US, "1e3", 0},            {INTERNATIONAL, "1.000", 1000},
      {INTERNATIONAL, "2,25", 0}, {INTERNATIONAL, "1,000", 0}, {INTERNATIONAL, "2.25", 0},
      {INTERNATIONAL, "-5", 0},  {INTERNATIONAL, "240", 240}, {ALTERNATIVE_INTERNATIONAL, "1 000", 1000},
      {ALTERNATIVE_INTERNATIONAL, "2,5", 0},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(std::string(c.text) + " under " + std::to_string(int(c.format)));
    SettingsSingleton::Instance()->SetSeparatorSelection(c.format);
    PdfDialog dialog(nullptr, QString());
    QLineEdit* field = dialog.GetUi()->scale_le;
    field->selectAll();
    QTest::keyClicks(field, QString::fromUtf8(c.text));
    EXPECT_EQ(field->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(dialog.GetScale(), c.scale);
    EXPECT_EQ(Ok(dialog)->isEnabled(), c.scale > 0);
    EXPECT_EQ(field->styleSheet().isEmpty(), c.scale > 0);
  }
  SettingsSingleton::Instance()->SetSeparatorSelection(US);
}

TEST_F(PdfDialogTest, BrowseAndTypedNames)
{
  QTemporaryDir other;
  struct Case
  {
    QString answer;
    QString shown;
  };
  QString const start = QDir(folder_.path()).filePath("No_Name.pdf");
  Case const cases[] = {
      {QDir(other.path()).filePath("out.PDF"), QDir(other.path()).filePath("out.PDF")},
      {QDir(other.path()).filePath("out.txt"), QDir(other.path()).filePath("out.txt.pdf")},
  };
  for (Case const& c : cases)
  {
    PdfDialog dialog(nullptr, QString());
    AnswerFileDialog(c.answer);
    dialog.OnBrowseButtonClick();
    EXPECT_EQ(dialog.GetFullFilename(), c.shown);
    EXPECT_EQ(PdfDialog::Path(), other.path());
    PdfDialog::Path() = folder_.path();
  }

  PdfDialog dialog(nullptr, QString());
  AnswerFileDialog(QString());
  dialog.OnBrowseButtonClick();
  EXPECT_EQ(dialog.GetFullFilename(), start);
  EXPECT_EQ(PdfDialog::Path(), folder_.path());

  dialog.GetUi()->file_name_le->setText("relative name.txt");
  EXPECT_EQ(dialog.GetFullFilename(), "relative name.txt");
}
