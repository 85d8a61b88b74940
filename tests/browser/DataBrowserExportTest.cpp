// "Export" of a depth pass from the tree, and the tree kept out of reach while
// background jobs run.
#include "BrowserTestSupport.h"

#include "las/LASFile.h"
#include "model/widgets/ProgressIndicatorOverlay.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using cxtest::BrowserTest;
using cxtest::CloseBox;
using cxtest::ModalScript;
using cxtest::ShownBox;

class DataBrowserExport : public BrowserTest
{
protected:
  void SetUp() override
  {
    BrowserTest::SetUp();
    ASSERT_TRUE(target_.isValid());
    SettingsSingleton::Instance()->SetCx1Path(target_.path());
    NewSurvey("Survey 1");
    Import({Stage("las/1001178549.las")});
  }

  QTreeWidgetItem* PassNode() const { return Node({"Survey 1", "Log Data", "1001178549.las"}); }

  // Answers the export dialog: XLSX when `excel`, another file when `file`
  // is given; then OK.
  static ModalScript::Step AnswerExport(bool excel, QString const& file = QString())
  {
    return [excel, file](QWidget* widget) {
      auto* dialog = qobject_cast<QDialog*>(widget);
      ASSERT_NE(dialog, nullptr);
      if (excel)
        dialog->findChild<QRadioButton*>("excel_btn")->click();
      if (!file.isEmpty())
        dialog->findChild<QLineEdit*>("filename_le")->setText(file);
      dialog->accept();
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
  ModalScript script;
  script.Then(AnswerExport(false));
  Export();
  EXPECT_EQ(script.Remaining(), 0u);

  // Busy until the thread has finished: the tree takes no drop.
  EXPECT_FALSE(Tree()->isEnabled());
  QTreeWidgetItem* storage = Node({"Survey 1", "Data Storage"});
  DropNode(Node({"Survey 1", "Log Data", "1001178549.las", "IDGR"}), storage);
  EXPECT_EQ(storage->childCount(), 0);
  ASSERT_TRUE(Done());
  EXPECT_TRUE(Tree()->isEnabled());

  const QString written = target_.filePath("1001178549.las");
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
    ModalScript script;
    script.Then(AnswerExport(true));
    Export();
    ASSERT_TRUE(Done());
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

TEST_F(DataBrowserExport, OffersTheNameInTheProjectFolderAndCancelExportsNothing)
{
  // The project folder once: no repeated folder, no "././".
  struct Case
  {
    QString cx1Path;
    QString offered;
  };
  for (Case const& c : {Case{target_.path(), target_.filePath("1001178549.las")}, Case{".", "./1001178549.las"},
                        Case{"proj", "proj/1001178549.las"}})
  {
    SCOPED_TRACE(c.cx1Path.toStdString());
    SettingsSingleton::Instance()->SetCx1Path(c.cx1Path);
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
  EXPECT_EQ(frame_->GetBusyCount(), 0);
  EXPECT_TRUE(Tree()->isEnabled());
  EXPECT_TRUE(QDir(target_.path()).entryList(QDir::Files).isEmpty());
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
