#pragma once

#include "FrameTestSupport.h"

#include "browser/DataBrowser.h"
#include "common/TestData.h"
#include "display/column/BaseCombinedViewWidget.h"
#include "display/column/ColumnWindow.h"
#include "display/column/MyAbstractScrollArea.h"
#include "display/column/ScrollAreaWrapper.h"
#include "display/views/BaseDataView.h"
#include "display/views/BaseViewWidget.h"
#include "las/LasLoadingThread.h"
#include "model/RecordingDepthPrompt.h"
#include "model/widgets/BusyOverlay.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolBar>

namespace cxtest {

// A main window with LAS files staged in one temporary folder, so that several
// can be picked at once in the file dialog. Time logs get no recording depth
// (the question is cancelled).
class FrameDataTest : public FrameTest
{
protected:
  void SetUp() override
  {
    previousPrompt_ = RecordingDepthPrompt::Set(
        [this](QString const&, QString const&) -> std::optional<double> {
          ++depthQuestions_;
          return std::nullopt;
        });
    ASSERT_TRUE(folder_.isValid());
    FrameTest::SetUp();
  }

  void TearDown() override
  {
    FrameTest::TearDown();
    RecordingDepthPrompt::Set(previousPrompt_);
  }

  // Copies a file from tests/data into the staging folder; returns its name.
  QString Stage(QString const& relative)
  {
    const QString name = QFileInfo(relative).fileName();
    QFile::remove(folder_.filePath(name));
    EXPECT_TRUE(QFile::copy(DataPath(relative), folder_.filePath(name))) << relative.toStdString();
    return name;
  }

  // Writes a file into the staging folder; returns its name.
  QString Write(QString const& name, QByteArray const& content)
  {
    QFile file(folder_.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    return name;
  }

  QString Path(QString const& name) const { return folder_.filePath(name); }

  // No job, no spinner and no dialog left.
  bool Idle() const
  {
    return frame_->GetBusyCount() == 0 && frame_->findChildren<BusyOverlay*>().isEmpty() &&
           QApplication::activeModalWidget() == nullptr;
  }

  // Loads into a fresh main window, answering the boxes with `then`, and waits
  // until the project and its windows are rebuilt.
  void LoadFresh(QString const& path, std::vector<ModalScript::Step> then = {})
  {
    RestartFrame();
    ModalScript script;
    for (ModalScript::Step& step : then)
      script.Then(std::move(step));
    frame_->LoadProject(path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.Remaining() == 0 && Idle(); }, 60000));
    QTest::qWait(50);
    ASSERT_TRUE(Idle());
  }

  // Picks the files in "Add LAS File to Survey", answers the boxes that
  // follow with `then`, and waits until everything is loaded.
  void Import(QStringList const& names, std::vector<ModalScript::Step> then = {})
  {
    ModalScript script;
    script.Then(PickFiles(folder_.path(), names));
    for (ModalScript::Step& step : then)
      script.Then(std::move(step));
    Action("Add LAS File to Survey")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.Remaining() == 0 && Idle(); }, 60000));
    QTest::qWait(50);
    ASSERT_TRUE(Idle());
  }

  int NewSurvey(QString const& name)
  {
    frame_->AddNewSurvey(name);
    return *frame_->GetCurrentSurveyKey();
  }

  QComboBox* Selector(QString const& toolBar) const
  {
    for (QToolBar* bar : frame_->findChildren<QToolBar*>())
      if (bar->windowTitle() == toolBar)
        return bar->findChild<QComboBox*>();
    return nullptr;
  }

  QStringList Items(QString const& toolBar) const
  {
    QStringList items;
    QComboBox* box = Selector(toolBar);
    for (int i = 0; box != nullptr && i < box->count(); ++i)
      items << box->itemText(i);
    return items;
  }

  ColumnWindow* Window(int surveyKey) const { return frame_->GetColumnWindow(surveyKey).data(); }

  bool WindowShown(int surveyKey) const
  {
    return Window(surveyKey)->GetScrollAreaWrapper()->GetScrollArea()->isVisible();
  }

  // Track names in row order, and those that are shown.
  std::pair<QStringList, QStringList> Tracks(int surveyKey) const
  {
    QStringList all;
    QStringList shown;
    for (BaseCombinedViewWidget* frame : Window(surveyKey)->FindAllCombinedViewWidgets())
    {
      all << frame->GetBaseViewWidgetName();
      if (!frame->isHidden())
        shown << frame->GetBaseViewWidgetName();
    }
    return {all, shown};
  }

  int DepthQuestions() const { return depthQuestions_; }

  QTemporaryDir folder_;

private:
  RecordingDepthPrompt::Function previousPrompt_;
  int depthQuestions_ = 0;
};

// The bytes of a file, empty when it cannot be read.
inline QByteArray ReadFileBytes(QString const& path)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return file.readAll();
}

// A LAS 2.0 file in metres with the given curves after DEPT; each row holds
// the depth and then `columns` values.
inline QByteArray LasFile(double start, double stop, double step, QStringList const& curves,
                          QString const& stepText = QString())
{
  QByteArray text = "~VERSION INFORMATION\n VERS. 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
                    " WRAP. NO : ONE LINE PER DEPTH STEP\n~WELL INFORMATION\n";
  text += " STRT.M " + QByteArray::number(start) + " : START\n";
  text += " STOP.M " + QByteArray::number(stop) + " : STOP\n";
  text += " STEP.M " + (stepText.isEmpty() ? QByteArray::number(step) : stepText.toUtf8()) + " : STEP\n";
  text += " NULL. -999.25 : NULL VALUE\n WELL. TEST WELL : WELL\n~CURVE INFORMATION\n DEPT.M : depth\n";
  for (QString const& curve : curves)
    text += " " + curve.toUtf8() + ".API : " + curve.toUtf8() + "\n";
  text += "~ASCII\n";
  int row = 0;
  for (double depth = start; depth <= stop + 1e-9; depth += step, ++row)
  {
    text += QByteArray::number(depth);
    for (int c = 0; c < curves.size(); ++c)
      text += " " + QByteArray::number(row + c);
    text += "\n";
  }
  return text;
}

}  // namespace cxtest
