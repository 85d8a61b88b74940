// "Export" of a depth pass from the tree, and the tree kept out of reach while
// background jobs run.
#include "BrowserTestSupport.h"

#include "las/LASFile.h"
#include "model/widgets/ProgressIndicatorOverlay.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using cxtest::BrowserTest;
using cxtest::CloseBox;
using cxtest::ModalScript;
using cxtest::Press;
using cxtest::ShownBox;

class DataBrowserExport : public BrowserTest
{
protected:
  void SetUp() override
  {
    BrowserTest::SetUp();
    ASSERT_TRUE(target_.isValid());
    // Exports are offered in the project's folder.
    frame_->SetProjectFilePath(target_.filePath("project.cx1"));
    NewSurvey("Survey 1");
    Import({Stage("las/1001178549.las")});
  }

  QTreeWidgetItem* PassNode() const { return Node({"Survey 1", "Log Data", "1001178549.las"}); }

  // Answers the export dialog: XLSX when `excel`, another file when `file`
  // is given; then OK, once this step has returned, so that the script
  // answers the question OK may ask.
  static ModalScript::Step AnswerExport(bool excel, QString const& file = QString())
  {
    return [excel, file](QWidget* widget) {
      auto* dialog = qobject_cast<QDialog*>(widget);
      ASSERT_NE(dialog, nullptr);
      if (excel)
        dialog->findChild<QRadioButton*>("excel_btn")->click();
      if (!file.isEmpty())
        dialog->findChild<QLineEdit*>("filename_le")->setText(file);
      QTimer::singleShot(0, dialog, [dialog] { dialog->accept(); });
    };
  }

  // Runs "Export" on the pass; returns when the command has returned.
  void Export()
  {
    Tree()->setCurrentItem(PassNode());
    Tree()->OnExport();
  }

  bool Done() const
  {
    return QTest::qWaitFor(
        [&] {
          return frame_->GetBusyCount() == 0;
        },
        30000);
  }

  static std::vector<float> Column(LASFile const& file, std::string const& mnemonic)
  {
    for (std::uint64_t i = 0; i < file.curveInfoHeader.size(); ++i)
      if (file.curveInfoHeader.at(i).mnemonic.toStdString() == mnemonic)
        return *file.dataColumns.at(i);
    return {};
  }

  QTemporaryDir target_;
};

TEST_F(DataBrowserExport, LasIsWrittenInTheBackgroundAndReadsBack)
{
  ShownBox success;
  ModalScript script;
  script.Then(AnswerExport(false)).Then(CloseBox(&success));
  Export();
  EXPECT_EQ(script.Remaining(), 1u);

  // Busy until the thread has finished: the tree takes no drop.
  EXPECT_FALSE(Tree()->isEnabled());
  QTreeWidgetItem* storage = Node({"Survey 1", "Data Storage"});
  DropNode(Node({"Survey 1", "Log Data", "1001178549.las", "IDGR"}), storage);
  EXPECT_EQ(storage->childCount(), 0);
  ASSERT_TRUE(Done());
  EXPECT_TRUE(Tree()->isEnabled());

  const QString written = target_.filePath("1001178549.las");
  ASSERT_TRUE(QTest::qWaitFor([&] { return script.Remaining() == 0; }, 10000));
  // The finished export says which file it wrote.
  EXPECT_EQ(success.text,
            "1 LAS file written in " + QDir::toNativeSeparators(target_.path()) + ":\n\n1001178549.las");
  EXPECT_FALSE(success.hasParent);
  ASSERT_TRUE(QFile::exists(written));
  LASFile back(written.toStdString());
  LASFile source(Path("1001178549.las").toStdString());
  EXPECT_EQ(back.curveInfoHeader.size(), 26u);
  EXPECT_EQ(back.GetDepthVector().size(), 5u);
  EXPECT_EQ(Column(back, "IDGR"), Column(source, "IDGR"));
  EXPECT_EQ(Column(back, "IDGR").size(), 5u);
}

TEST_F(DataBrowserExport, XlsxAndAFailedTarget)
{
  {
    ShownBox success;
    ModalScript script;
    script.Then(AnswerExport(true)).Then(CloseBox(&success));
    Export();
    ASSERT_TRUE(Done());
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.Remaining() == 0; }, 10000));
    EXPECT_EQ(success.text,
              "1 Excel file written in " + QDir::toNativeSeparators(target_.path()) + ":\n\n1001178549.xlsx");
    QFile xlsx(target_.filePath("1001178549.xlsx"));
    ASSERT_TRUE(xlsx.open(QIODevice::ReadOnly));
    EXPECT_EQ(xlsx.read(2), "PK");
  }
  {
    const QString missing = target_.filePath("missing/well.las");
    ShownBox shown;
    ModalScript script;
    script.Then(AnswerExport(false, missing)).Then(CloseBox(&shown));
    Export();
    ASSERT_TRUE(Done());
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.Remaining() == 0; }, 10000));
    EXPECT_EQ(shown.text, "Unable to write file: " + missing + ": the folder " + QFileInfo(missing).path() +
                              " does not exist");
    EXPECT_FALSE(shown.hasParent);
    EXPECT_TRUE(Tree()->isEnabled());
  }
}

// The offered name is absolute: the project's folder, or the user's
// documents folder while the project has no file; never the folder the
// program was started from, which may hold the source file itself.
TEST_F(DataBrowserExport, OffersTheNameInTheProjectOrDocumentsFolderAndCancelExportsNothing)
{
  cxtest::TemporaryHome const home;
  QString const working = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder_.path()));
  ASSERT_TRUE(QFile::exists("1001178549.las"));
  struct Case
  {
    QString project;
    QString offered;
  };
  for (Case const& c : {Case{target_.filePath("project.cx1"), target_.filePath("1001178549.las")},
                        Case{QString(), home.Documents() + "/1001178549.las"}})
  {
    SCOPED_TRACE(c.project.toStdString());
    frame_->SetProjectFilePath(c.project);
    QString offered;
    ModalScript script;
    script.Then([&offered](QWidget* widget) {
      offered = widget->findChild<QLineEdit*>("filename_le")->text();
      qobject_cast<QDialog*>(widget)->reject();
    });
    Export();
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(offered, c.offered);
  }
  QDir::setCurrent(working);
  EXPECT_EQ(frame_->GetBusyCount(), 0);
  EXPECT_TRUE(Tree()->isEnabled());
  EXPECT_TRUE(QDir(target_.path()).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(QDir(home.Documents()).entryList(QDir::Files).isEmpty());
}

// Exporting twice to one typed name: the second OK asks once, naming the
// file, Cancel the default. Cancel writes nothing (the dialog stays for
// another name); Replace writes the export over the file.
TEST_F(DataBrowserExport, ASecondExportToATypedNameAsksBeforeReplacingTheFirst)
{
  QString const typed = target_.filePath("out/e1.las");
  ASSERT_TRUE(QDir().mkpath(target_.filePath("out")));
  {
    ShownBox success;
    ModalScript script;
    script.Then(AnswerExport(false, typed)).Then(CloseBox(&success));
    Export();
    ASSERT_TRUE(Done());
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.Remaining() == 0; }, 10000));
    EXPECT_EQ(success.text, "1 LAS file written in " + QDir::toNativeSeparators(target_.filePath("out")) +
                                ":\n\ne1.las");
  }
  // The first export, as the user may have changed it since.
  QByteArray const kept = "the first export, kept";
  {
    QFile file(typed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(kept);
  }
  auto bytes = [&] {
    QFile file(typed);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
  };
  QString const question = "This file of the export exists in " + QDir::toNativeSeparators(target_.filePath("out")) +
                           ":\n\ne1.las\n\nReplace it with the exported file?";
  {
    // Cancel, then the dialog cancelled too.
    ShownBox asked;
    QString defaultButton;
    ModalScript script;
    script.Then(AnswerExport(false, typed))
        .Then([&](QWidget* widget) {
          auto* box = qobject_cast<QMessageBox*>(widget);
          ASSERT_NE(box, nullptr);
          defaultButton = box->defaultButton() != nullptr ? box->defaultButton()->text() : QString();
          Press("Cancel", &asked)(widget);
        })
        .Then([typed](QWidget* widget) {
          auto* dialog = qobject_cast<QDialog*>(widget);
          ASSERT_NE(dialog, nullptr);
          EXPECT_EQ(dialog->findChild<QLineEdit*>("filename_le")->text(), typed);
          dialog->reject();
        });
    Export();
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(asked.text, question);
    EXPECT_EQ(asked.title, "Export to format");
    EXPECT_TRUE(asked.hasParent);
    EXPECT_EQ(defaultButton, "Cancel");
    ASSERT_TRUE(Done());
    EXPECT_EQ(bytes(), kept);
    EXPECT_EQ(QDir(target_.filePath("out")).entryList(QDir::Files | QDir::Hidden), QStringList{"e1.las"});
  }
  {
    ShownBox asked;
    ShownBox success;
    ModalScript script;
    script.Then(AnswerExport(false, typed)).Then(Press("Replace", &asked)).Then(CloseBox(&success));
    Export();
    ASSERT_TRUE(Done());
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.Remaining() == 0; }, 10000));
    EXPECT_EQ(asked.text, question);
    EXPECT_TRUE(bytes().contains("~ASCII")) << bytes().left(200).toStdString();
    EXPECT_TRUE(success.text.endsWith(":\n\ne1.las"));
  }
}

TEST_F(DataBrowserExport, TreeIsDisabledWhileFilesLoad)
{
  ModalScript script;
  script.Then(cxtest::PickFiles(folder_.path(), {Stage("las/column/gr_ccl_temp.las")}));
  Action("Add LAS File to Survey")->trigger();
  EXPECT_FALSE(Tree()->isEnabled());
  QTreeWidgetItem* storage = Node({"Survey 1", "Data Storage"});
  DropNode(Node({"Survey 1", "Log Data", "1001178549.las", "IDGR"}), storage);
  EXPECT_EQ(storage->childCount(), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Idle(); }, 60000));
  EXPECT_TRUE(Tree()->isEnabled());
  EXPECT_NE(Node({"Survey 1", "Log Data", "gr_ccl_temp.las"}), nullptr);
}

}  // namespace
