#include "las/ExportDialog.h"
#include "model/core/CoreTestSupport.h"
#include "model/core/SettingsSingleton.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class ExportDialogTest : public cxtest::DefaultSettingsTest
{
protected:
  void SetUp() override
  {
    DefaultSettingsTest::SetUp();
    SettingsSingleton::Instance()->SetCx1Path(folder_.path());
  }

  QString P(QString const& name) const { return folder_.path() + "/" + name; }

  static void Click(ExportDialog& dialog, char const* name)
  {
    auto* button = dialog.findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
  }

  QTemporaryDir folder_;
};

TEST_F(ExportDialogTest, FormAndDefaults)
{
  ExportDialog dialog(nullptr, "well_a");
  EXPECT_EQ(dialog.windowTitle(), "Export to format");
  EXPECT_EQ(dialog.size(), QSize(546, 327));
  EXPECT_TRUE(dialog.IsExportToLasSelected());
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("las_btn")->isChecked());
  EXPECT_EQ(dialog.findChild<QPushButton*>("browse_pb")->text(), "Browse...");
}

TEST_F(ExportDialogTest, NamesTakeTheFolderAndTheFormatsExtension)
{
  struct Case
  {
    QString cx1Path;
    QString given;
    QString las;
    QString excel;
  };
  QString const absolute = QDir::rootPath() + "data/other/well_b.las";
  Case const cases[] = {
      {folder_.path(), "well_a", P("well_a.las"), P("well_a.xlsx")},
      {folder_.path(), "run.1.las", P("run.las"), P("run.xlsx")},
      {folder_.path(), absolute, absolute, QDir::rootPath() + "data/other/well_b.xlsx"},
      {".", "well_a", "./well_a.las", "./well_a.xlsx"},
      {".", "./well_a", "./well_a.las", "./well_a.xlsx"},
      {"./proj/../proj/", "well_a", "proj/well_a.las", "proj/well_a.xlsx"},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.given.toStdString());
    SettingsSingleton::Instance()->SetCx1Path(c.cx1Path);
    ExportDialog dialog(nullptr, c.given);
    EXPECT_EQ(dialog.GetFileName(), c.las);
    Click(dialog, "excel_btn");
    EXPECT_FALSE(dialog.IsExportToLasSelected());
    EXPECT_EQ(dialog.GetFileName(), c.excel);
    Click(dialog, "las_btn");
    EXPECT_EQ(dialog.GetFileName(), c.las);
  }
}

TEST_F(ExportDialogTest, BrowseTakesTheChosenNameUnchanged)
{
  for (bool const las : {true, false})
  {
    SCOPED_TRACE(las ? "LAS" : "Excel");
    ExportDialog dialog(nullptr, "well_a");
    dialog.show();
    if (!las)
      Click(dialog, "excel_btn");
    QString title;
    QStringList filters;
    bool answered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible() || answered)
        return;
      answered = true;
      title = box->windowTitle();
      filters = box->nameFilters();
      box->setDirectory(folder_.path());
      box->findChild<QLineEdit*>("fileNameEdit")->setText("chosen");
      static_cast<QDialog*>(box)->accept();
    });
    poll.start(10);
    Click(dialog, "browse_pb");
    ASSERT_TRUE(answered);
    EXPECT_EQ(title, "Select export file");
    // Qt's own dialog shows the filter with its blanks collapsed.
    EXPECT_EQ(filters, QStringList{las ? "Export file (*.las)" : QString("Export file  (*.xlsx)").simplified()});
    EXPECT_EQ(dialog.GetFileName(), P("chosen"));
    Click(dialog, las ? "las_btn" : "excel_btn");
    EXPECT_EQ(dialog.GetFileName(), P(las ? "chosen.las" : "chosen.xlsx"));
  }
}

}  // namespace
