// Speed of the LAS 2.0 writer against writing the same bytes in one piece:
// a pass of 40 channels x 170,000 samples (about 105 MB of text).
#include "las/LasExporter.h"
#include "model/DepthLogPass.h"
#include "model/ProgressCounter.h"
#include "model/core/SettingsSingleton.h"
#include "project/BASE_LOGPASS_STRUCT.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <random>

namespace {

// 40 channels of 170,000 samples give 6,800,000 values.
constexpr int kChannels = 40;
constexpr std::size_t kSamples = 170000;

// The settings singleton writes its store when the process exits; point it at
// a scratch folder so that the benchmark never touches the user's settings.
SettingsSingleton* ScratchSettings()
{
  static QTemporaryDir folder;
  // The lambda runs only on the first call, so the paths are set once, before Instance is reached
  // here.
  static const bool redirected = [] {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    return true;
  }();
  (void)redirected;
  return SettingsSingleton::Instance();
}

std::shared_ptr<DepthLogPass> MakePass()
{
  // A fixed seed gives the same pass in every run: values from -500 to 5000, about 2 % of them
  // NaN.
  std::mt19937 random(20240611);
  std::uniform_real_distribution<float> value(-500.0f, 5000.0f);
  std::uniform_real_distribution<float> chance(0.0f, 1.0f);
  BASE_LOGPASS_STRUCT record;
  record.version.push_back(HeaderRow("VERS", "", "2.0", "CWLS LAS version 2.0"));
  record.version.push_back(HeaderRow("WRAP", "", "NO", "One line per depth step"));
  // STRT, STOP and STEP hold 0 in the header, while the depths below run from 1000 to 1000 + 0.1 *
  // 169999 = 17999.9.
  record.well_information.push_back(HeaderRow("STRT", "M", "0", "Start depth"));
  record.well_information.push_back(HeaderRow("STOP", "M", "0", "Stop depth"));
  record.well_information.push_back(HeaderRow("STEP", "M", "0", "Step"));
  record.well_information.push_back(HeaderRow("NULL", "", "-999.25", "Null value"));
  std::vector<std::shared_ptr<std::vector<float>>> columns;
  for (int c = 0; c < kChannels; ++c)
  {
    record.curve.push_back(HeaderRow(QString("C%1").arg(c), "UNIT", "", "Channel"));
    auto column = std::make_shared<std::vector<float>>(kSamples);
    for (float& v : *column)
      v = chance(random) < 0.02f ? std::numeric_limits<float>::quiet_NaN() : value(random);
    columns.push_back(column);
  }
  std::vector<double> depths(kSamples);
  for (std::size_t i = 0; i < kSamples; ++i)
    depths[i] = 1000.0 + 0.1 * static_cast<double>(i);
  return std::make_shared<DepthLogPass>(columns, "bench.las", std::list<std::string>(), record, true, Depth(0.0),
                                        1.0f, depths);
}

double Seconds(std::chrono::steady_clock::duration d)
{
  return std::chrono::duration<double>(d).count();
}

void BM_LasExport(benchmark::State& state)
{
  // Set before any export, so the warm-up and the timed exports run under the same depth setting.
  ScratchSettings()->SetMetricDepth(true);
  std::shared_ptr<DepthLogPass> const pass = MakePass();
  QTemporaryDir folder;
  // The temporary file then lies on the same volume, so the move is a rename.
  QByteArray const savedTmp = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(folder.path()));

  // This untimed export warms up and supplies the exact bytes the plain write copies, so both
  // paths write the same amount.
  QString const earlier = folder.filePath("earlier.las");
  { LasExporter const exporter(earlier, *pass, std::make_shared<ProgressCounter>()); }
  QByteArray bytes;
  {
    QFile file(earlier);
    file.open(QIODevice::ReadOnly);
    bytes = file.readAll();
  }

  double plain = 0.0;
  double exported = 0.0;
  int round = 0;
  for (auto _ : state)
  {
    // Each round uses fresh names, and both files are removed at the end of that round.
    QString const plainPath = folder.filePath(QString("plain%1.las").arg(round));
    QString const exportPath = folder.filePath(QString("export%1.las").arg(round));
    ++round;

    auto start = std::chrono::steady_clock::now();
    // One fwrite of the whole buffer is the baseline.
    std::FILE* out = std::fopen(QFile::encodeName(plainPath).constData(), "wb");
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), out);
    std::fclose(out);
    double const a = Seconds(std::chrono::steady_clock::now() - start);

    start = std::chrono::steady_clock::now();
    { LasExporter const exporter(exportPath, *pass, std::make_shared<ProgressCounter>()); }
    double const b = Seconds(std::chrono::steady_clock::now() - start);

    plain += a;
    exported += b;
    // The reported time is the export alone; the plain write only enters the ratio.
    state.SetIterationTime(b);
    QFile::remove(plainPath);
    QFile::remove(exportPath);
  }
  // With 105 MB, 5 rounds and 2.5 s of export in all, MB/s is 105 * 5 / 2.5 = 210; a ratio above 1
  // means the exporter is slower than the plain write.
  state.counters["MB/s"] = static_cast<double>(bytes.size()) * round / exported / 1e6;
  state.counters["ratio"] = exported / plain;

  if (savedTmp.isNull())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", savedTmp);
}

BENCHMARK(BM_LasExport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
