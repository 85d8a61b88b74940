/*
 * Test helpers for column windows: a tolerance check on depth ranges, and a fixture that wraps a
 * ColumnWindowTest around a real DataContainer. SetUp makes a survey and swaps in a depth prompt
 * that answers 1500 without asking; TearDown destroys the window and restores the old prompt. Load
 * reads a LAS file into that survey. Import and ImportTimeLog also pass the result to the window,
 * as the main window's import does. TrackNames and DataView look at the window's tracks by kind
 * and name for the checks.
 */
#pragma once

#include "ColumnWindowFixture.h"

#include "common/TestData.h"
#include "display/column/BaseCombinedViewWidget.h"
#include "display/column/MyAbstractScrollArea.h"
#include "display/column/ScrollAreaWrapper.h"
#include "display/column/UndoRedo.h"
#include "display/views/BaseDataView.h"
#include "las/LASFile.h"
#include "model/DataContainer.h"
#include "model/RecordingDepthPrompt.h"
#include "model/TimeLog.h"

#include <QScrollBar>
#include <QStringList>

#include <cmath>
#include <memory>
#include <optional>

// Compares two ranges to a tolerance in metres.
inline ::testing::AssertionResult RangeNear(GenericInterval<Depth> const& actual, double top, double bottom,
                                            double tolerance = 1e-6)
{
  // Both ends are compared in metres, so ranges built in feet are checked against the same
  // numbers.
  double const t = actual.top.GetValue_metric();
  double const b = actual.bottom.GetValue_metric();
  if (std::abs(t - top) <= tolerance && std::abs(b - bottom) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "range " << t << " - " << b << ", expected " << top << " - " << bottom;
}

// A column window over a survey of a real data container, with passes read
// from the LAS fixtures by the real reader.
class ColumnFixture : public ColumnWindowTest
{
protected:
  void SetUp() override
  {
    ColumnWindowTest::SetUp();
    survey_key_ = container_.AddSurvey(QStringLiteral("Survey")).first;
    // The prompt is a process-wide setting, so the one that was in force is kept and put back in
    // TearDown.
    previous_prompt_ = RecordingDepthPrompt::Set([](QString const&, QString const&) { return 1500.0; });
  }

  void TearDown() override
  {
    // The window is destroyed first, while the container, survey and prompt it may still use are
    // alive.
    column_window_.reset();
    RecordingDepthPrompt::Set(previous_prompt_);
    ColumnWindowTest::TearDown();
  }

  // Maps a fixture name such as "gr_ccl_temp.las" to its file under the test data folder
  // "las/column/".
  static QString Fixture(QString const& name) { return cxtest::DataPath(QStringLiteral("las/column/") + name); }

  // Reads the file into the survey; returns the new pass's identifier.
  LogPassIdentifier Load(QString const& path)
  {
    LASFile file(path.toStdString());
    std::optional<LogPassIdentifier> const identifier =
      container_.AddImportedLogPassToSurvey(file, path, survey_key_);
    // A failed load is recorded as a test failure, and a default identifier is returned so the
    // caller can go on; its lookup then yields no pass.
    EXPECT_TRUE(identifier.has_value()) << path.toStdString();
    return identifier.value_or(LogPassIdentifier());
  }

  // A LAS import as the main window makes it.
  std::shared_ptr<DepthLogPass const> Import(QString const& path, ColumnWindow* window = nullptr)
  {
    // The container gives a weak pointer; locking it yields null when the identifier names no
    // depth pass, and then nothing is added to the window.
    std::shared_ptr<DepthLogPass const> pass = container_.GetDepthLogPass(Load(path)).lock();
    EXPECT_TRUE(pass);
    if (pass)
      (window ? window : column_window_.get())
        ->AddImportedDepthLog(pass.get(), well_.currentLogPass, well_.markersA, well_.markersB);
    return pass;
  }

  std::shared_ptr<TimeLog const> ImportTimeLog(QString const& path)
  {
    // Same steps as Import, but the identifier must name a time log; a depth pass here locks to
    // null and records a failure.
    std::shared_ptr<TimeLog const> log = container_.GetTimeLog(Load(path)).lock();
    EXPECT_TRUE(log);
    if (log)
      column_window_->OnTimeLogAdded(log, well_.currentLogPass, well_.markersA, well_.markersB);
    return log;
  }

  ScrollAreaWrapper* Wrapper() const { return column_window_->GetScrollAreaWrapper(); }
  QScrollBar* Bar() const;

  // Names come in the order FindAllCombinedViewWidgets gives, fixed tracks first; with visibleOnly
  // set, hidden tracks are left out.
  QStringList TrackNames(bool visibleOnly) const
  {
    QStringList names;
    for (BaseCombinedViewWidget const* frame : column_window_->FindAllCombinedViewWidgets())
      if (!visibleOnly || !frame->isHidden())
        names << frame->GetBaseViewWidgetName();
    return names;
  }

  BaseDataView* DataView(QString const& kind, QString const& name) const
  {
    BaseCombinedViewWidget* frame = column_window_->FindCombinedViewWidget(kind, name);
    // Null when no track of that kind and name exists, or when its inner widget is not a
    // BaseDataView.
    return frame ? qobject_cast<BaseDataView*>(frame->GetBaseViewWidget()) : nullptr;
  }

  DataContainer container_;
  // -1 until SetUp adds the survey; tests may point it at another survey before importing.
  int survey_key_ = -1;
  RecordingDepthPrompt::Function previous_prompt_;
};

inline QScrollBar* ColumnFixture::Bar() const
{
  return Wrapper()->GetScrollArea()->verticalScrollBar();
}
