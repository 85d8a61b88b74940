#include "las/ExportDialog.h"
#include "common/DialogTestSupport.h"
#include "model/core/CoreTestSupport.h"
#include "model/core/SettingsSingleton.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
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
  QString P(QString const& name) const { return folder_.path() + "/" + name; }
  // A project file in the test's folder.
  QString Project() const { return P("project.cx1"); }

  static void Click(ExportDialog& dialog, char const* name)
  {
    auto* button = dialog.findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
  }

  static void Write(QString const& path, QByteArray const& bytes)
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }

  // Chooses the name in the Browse dialog, answering its own question about
  // an existing file with Yes.
  void Browse(ExportDialog& dialog, QString const& name)
  {
    bool answered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal))
      {
        box->button(QMessageBox::Yes)->click();
        return;
      }
      auto* files = qobject_cast<QFileDialog*>(modal);
      if (files == nullptr || !files->isVisible() || answered)
        return;
      answered = true;
      files->setDirectory(folder_.path());
      files->findChild<QLineEdit*>("fileNameEdit")->setText(name);
      QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
    });
    poll.start(10);
    Click(dialog, "browse_pb");
    ASSERT_TRUE(answered);
  }

  QTemporaryDir folder_;
};

TEST_F(ExportDialogTest, FormAndDefaults)
{
  ExportDialog dialog(nullptr, "well_a", Project());
  EXPECT_EQ(dialog.windowTitle(), "Export to format");
  EXPECT_EQ(dialog.size(), QSize(546, 327));
  EXPECT_TRUE(dialog.IsExportToLasSelected());
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("las_btn")->isChecked());
  EXPECT_EQ(dialog.findChild<QPushButton*>("browse_pb")->text(), "Browse...");
}

// The name is offered in the project's folder, or in the user's documents
// folder (the home folder without one) while the project has no file: never
// relative to the folder the program was started from.
TEST_F(ExportDialogTest, NamesTakeTheFolderAndTheFormatsExtension)
{
  cxtest::TemporaryHome const home;
  cxtest::TemporaryHome const bare(false);
  struct Case
  {
    QString const* home;
    QString project;
    QString given;
    QString las;
    QString excel;
  };
  QString const withDocuments = home.Path();
  QString const withoutDocuments = bare.Path();
  QString const absolute = QDir::rootPath() + "data/other/well_b.las";
  QString const documents = home.Documents() + "/";
  Case const cases[] = {
      {&withDocuments, Project(), "well_a", P("well_a.las"), P("well_a.xlsx")},
      {&withDocuments, Project(), "run.1.las", P("run.las"), P("run.xlsx")},
      {&withDocuments, Project(), absolute, absolute, QDir::rootPath() + "data/other/well_b.xlsx"},
      {&withDocuments, "", "well_a", documents + "well_a.las", documents + "well_a.xlsx"},
      {&withoutDocuments, "", "well_a", bare.Path() + "/well_a.las", bare.Path() + "/well_a.xlsx"},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE((c.project + " " + c.given).toStdString());
    qputenv("HOME", c.home->toUtf8());
    ExportDialog dialog(nullptr, c.given, c.project);
    EXPECT_TRUE(QFileInfo(dialog.GetFileName()).isAbsolute());
    EXPECT_EQ(dialog.GetFileName(), c.las);
    Click(dialog, "excel_btn");
    EXPECT_FALSE(dialog.IsExportToLasSelected());
    EXPECT_EQ(dialog.GetFileName(), c.excel);
    Click(dialog, "las_btn");
    EXPECT_EQ(dialog.GetFileName(), c.las);
  }
  // The working folder plays no part, even when it holds the source file.
  QString const working = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder_.path()));
  qputenv("HOME", withDocuments.toUtf8());
  ExportDialog dialog(nullptr, "m1", QString());
  QDir::setCurrent(working);
  EXPECT_EQ(dialog.GetFileName(), documents + "m1.las");
}

TEST_F(ExportDialogTest, BrowseTakesTheChosenNameUnchanged)
{
  for (bool const las : {true, false})
  {
    SCOPED_TRACE(las ? "LAS" : "Excel");
    ExportDialog dialog(nullptr, "well_a", Project());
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

// OK asks once before an existing file is replaced, Cancel the default; Cancel
// keeps the dialog open. A name that the save-file dialog has just confirmed
// (it asked itself) is not asked about again, until the name changes.
TEST_F(ExportDialogTest, OkAsksBeforeReplacingAFileTheBrowseDialogDidNotConfirm)
{
  QByteArray const kept = "the first export";
  Write(P("well_a.las"), kept);
  Write(P("well_a.xlsx"), kept);
  QString const folder = QDir::toNativeSeparators(folder_.path());

  {
    // Nothing there: no question.
    ExportDialog dialog(nullptr, "other", Project());
    dialog.show();
    cxtest::AskedQuestion asked;
    EXPECT_EQ(cxtest::PressOkAnswering(dialog, "Cancel", &asked), QDialog::Accepted);
    EXPECT_EQ(asked.question, "");
  }
  {
    // The offered (or typed) name of an existing file.
    ExportDialog dialog(nullptr, "well_a", Project());
    dialog.show();
    cxtest::AskedQuestion asked;
    EXPECT_EQ(cxtest::PressOkAnswering(dialog, "Cancel", &asked), -1);
    EXPECT_EQ(asked.question, "Export to format|This file of the export exists in " + folder +
                                  ":\n\nwell_a.las\n\nReplace it with the exported file?");
    EXPECT_EQ(asked.defaultButton, "Cancel");
    EXPECT_TRUE(dialog.isVisible());
    asked = {};
    EXPECT_EQ(cxtest::PressOkAnswering(dialog, "Replace", &asked), QDialog::Accepted);
    EXPECT_FALSE(asked.question.isEmpty());
  }
  {
    // Confirmed by Browse: OK asks nothing more.
    ExportDialog dialog(nullptr, "x", Project());
    dialog.show();
    ASSERT_NO_FATAL_FAILURE(Browse(dialog, "well_a.las"));
    ASSERT_EQ(dialog.GetFileName(), P("well_a.las"));
    cxtest::AskedQuestion asked;
    EXPECT_EQ(cxtest::PressOkAnswering(dialog, "Cancel", &asked), QDialog::Accepted);
    EXPECT_EQ(asked.question, "");
  }
  {
    // Another format after Browse is another file: asked about.
    ExportDialog dialog(nullptr, "x", Project());
    dialog.show();
    ASSERT_NO_FATAL_FAILURE(Browse(dialog, "well_a.las"));
    Click(dialog, "excel_btn");
    cxtest::AskedQuestion asked;
    EXPECT_EQ(cxtest::PressOkAnswering(dialog, "Cancel", &asked), -1);
    EXPECT_TRUE(asked.question.contains("well_a.xlsx")) << asked.question.toStdString();
  }
  {
    // A name typed after Browse: asked about again, even when typed back.
    ExportDialog dialog(nullptr, "x", Project());
    dialog.show();
    ASSERT_NO_FATAL_FAILURE(Browse(dialog, "other.las"));
    dialog.findChild<QLineEdit*>("filename_le")->setText(P("well_a.las"));
    cxtest::AskedQuestion asked;
    EXPECT_EQ(cxtest::PressOkAnswering(dialog, "Cancel", &asked), -1);
    EXPECT_TRUE(asked.question.contains("well_a.las")) << asked.question.toStdString();
  }
  QFile file(P("well_a.las"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), kept);
}

}  // namespace
