// Column window: a LAS pass of 300 channels arriving in a new survey, and the
// cursor crossing 300 tracks (most of them hidden automatic tracks).
#include "display/column/ColumnWindow.h"
#include "../BenchApplication.h"
#include "las/LASFile.h"
#include "model/DataContainer.h"
#include "model/core/Corevantis.h"

#include "WellData.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Fixes both DPI values at 96 once the bench application exists, so every run measures with the
// same pixel scale whatever the screen reports.
void EnsureApplication()
{
  EnsureBenchApplication();
  Corevantis::DPI_X = 96.0;
  Corevantis::DPI_Y = 96.0;
}

// 300 curves C000 .. C299 over 1000 depths.
QString WriteWideLas(QTemporaryDir const& dir)
{
  QString const path = dir.filePath("wide.las");
  QFile file(path);
  file.open(QIODevice::WriteOnly | QIODevice::Text);
  QTextStream out(&file);
  // The header declares depths 1000 to 1999 in steps of 1, which matches the 1000 data rows
  // written below (d from 0 to 999 gives 1000 to 1999).
  out << "~VERSION INFORMATION\n VERS. 2.0 : VERSION\n WRAP. NO : WRAP\n~WELL INFORMATION\n"
      << " STRT.M 1000 : START\n STOP.M 1999 : STOP\n STEP.M 1 : STEP\n NULL. -999.25 : NULL\n"
      << "~CURVE INFORMATION\n DEPT.M : DEPTH\n";
  for (int c = 0; c < 300; ++c)
    out << QStringLiteral(" C%1. : curve\n").arg(c, 3, 10, QLatin1Char('0'));
  out << "~ASCII\n";
  for (int d = 0; d < 1000; ++d) {
    out << 1000 + d;
    for (int c = 0; c < 300; ++c)
      out << ' ' << (c + d) % 97;
    out << '\n';
  }
  return path;
}

struct WidePass
{
  WidePass()
  {
    EnsureApplication();
    QString const path = WriteWideLas(dir);
    LASFile file(path.toStdString());
    // The key from AddSurvey's first member picks the survey that receives the import, and the
    // weak reference returned for the pass is locked so WidePass keeps it alive.
    int const key = container.AddSurvey("Bench").first;
    pass = container.GetDepthLogPass(*container.AddImportedLogPassToSurvey(file, path, key)).lock();
  }

  // Members are destroyed in reverse order, so pass and container let go before the temporary
  // folder and its LAS file are removed.
  QTemporaryDir dir;
  DataContainer container;
  std::shared_ptr<DepthLogPass const> pass;
};

void BM_Import300Channels(benchmark::State& state)
{
  WidePass wide;
  WellData well;
  for (auto _ : state) {
    // Creating and destroying the window are paused out, so each timed iteration holds only
    // AddImportedDepthLog.
    state.PauseTiming();
    std::unique_ptr<ColumnWindow> window = well.MakeColumnWindow();
    state.ResumeTiming();
    window->AddImportedDepthLog(wide.pass.get(), well.currentLogPass, well.markersA, well.markersB);
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Import300Channels)->Unit(benchmark::kMillisecond);

void BM_MoveCursors1000Over300Tracks(benchmark::State& state)
{
  WidePass wide;
  WellData well;
  std::unique_ptr<ColumnWindow> window = well.MakeColumnWindow();
  window->AddImportedDepthLog(wide.pass.get(), well.currentLogPass, well.markersA, well.markersB);
  // The cursor cycles through the same 400 positions in every iteration, and depths 1000 to 1399
  // stay inside the pass's 1000 to 1999 range; i = 999 gives position 599 % 400 = 199 and depth
  // 1199.
  for (auto _ : state)
    for (int i = 0; i < 1000; ++i)
      window->MoveCursors(i % 400, Depth(1000.0 + i % 400), QString());
}
BENCHMARK(BM_MoveCursors1000Over300Tracks)->Unit(benchmark::kMillisecond);

}  // namespace
