// Speed of saving and loading a project file against writing and reading the
// same sample and index vectors in one piece each, and the heap a load needs.
// One survey of 100 passes x 60 channels x 50,000 samples (2 % NaN). The sizes
// can be made smaller for a quick run through the environment variables
// CX_PROJECT_BENCH_PASSES, CX_PROJECT_BENCH_CHANNELS and
// CX_PROJECT_BENCH_SAMPLES.
#include "model/DataContainer.h"
#include "model/DataContainerWrapper.h"
#include "model/DepthLogPass.h"
#include "model/core/SettingsSingleton.h"
#include "project/BASE_LOGPASS_STRUCT.h"
#include "project/ProjectFileIO.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <random>

// ---- heap accounting -------------------------------------------------------
// Every ordinary allocation carries its size in front, so that the live and
// the peak byte counts are exact.
namespace {

// Atomic because allocations may come from any thread; peakBytes is reset before each load.
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};
// The header is as wide as max_align_t's alignment, so the returned pointer keeps malloc's
// alignment; with an alignment of 16, a 100-byte request mallocs 116 bytes and returns the block
// plus 16.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* CountedAllocate(std::size_t size)
{
  void* const block = std::malloc(size + kHeader);
  if (!block)
    return nullptr;
  *static_cast<std::size_t*>(block) = size;
  // fetch_add returns the old total, so now is the live count including this block.
  std::size_t const now = liveBytes.fetch_add(size) + size;
  std::size_t peak = peakBytes.load();
  // The peak only rises: a failed compare_exchange_weak reloads peak, and the loop retries until
  // peak is at least now.
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now))
  {
  }
  return static_cast<char*>(block) + kHeader;
}

void CountedFree(void* pointer) noexcept
{
  // Deleting null does nothing, as the standard operators do; the size is read from the header
  // just before the pointer.
  if (!pointer)
    return;
  void* const block = static_cast<char*>(pointer) - kHeader;
  liveBytes.fetch_sub(*static_cast<std::size_t*>(block));
  std::free(block);
}

}  // namespace

// Every allocation made through these global operators is counted; the throwing forms throw
// bad_alloc when malloc fails, and the nothrow forms return null.
void* operator new(std::size_t size)
{
  if (void* p = CountedAllocate(size))
    return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
  if (void* p = CountedAllocate(size))
    return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, std::nothrow_t const&) noexcept
{
  return CountedAllocate(size);
}
void* operator new[](std::size_t size, std::nothrow_t const&) noexcept
{
  return CountedAllocate(size);
}
void operator delete(void* p) noexcept
{
  CountedFree(p);
}
void operator delete[](void* p) noexcept
{
  CountedFree(p);
}
// The size argument is ignored, since the header already holds it.
void operator delete(void* p, std::size_t) noexcept
{
  CountedFree(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
  CountedFree(p);
}
void operator delete(void* p, std::nothrow_t const&) noexcept
{
  CountedFree(p);
}
void operator delete[](void* p, std::nothrow_t const&) noexcept
{
  CountedFree(p);
}

namespace {

constexpr int kSurveyKey = 0;

int SizeFromEnvironment(char const* name, int fallback)
{
  char const* const text = std::getenv(name);
  if (!text)
    return fallback;
  // atoi gives 0 for text that is not a number, so "abc", like "0" or "-5", falls back to the
  // default.
  int const value = std::atoi(text);
  return value > 0 ? value : fallback;
}

struct BenchSize
{
  int passes = SizeFromEnvironment("CX_PROJECT_BENCH_PASSES", 100);
  int channels = SizeFromEnvironment("CX_PROJECT_BENCH_CHANNELS", 60);
  // Each member reads its environment variable when a BenchSize is constructed.
  std::size_t samples = static_cast<std::size_t>(SizeFromEnvironment("CX_PROJECT_BENCH_SAMPLES", 50000));

  double DataBytes() const
  {
    // passes x samples x (channels x 4 + 8) bytes; the defaults give 100 x 50,000 x 248 =
    // 1,240,000,000 bytes, or 1240 MB.
    return static_cast<double>(passes) * static_cast<double>(samples) *
           (static_cast<double>(channels) * sizeof(float) + sizeof(double));
  }
};

// The settings singleton writes its store when the process exits; point it at
// a scratch folder so that the benchmark never touches the user's settings.
void RedirectSettings()
{
  static QTemporaryDir folder;
  // The lambda runs only on the first call, so the paths are set once, before Instance is reached
  // below.
  static bool const redirected = [] {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    return true;
  }();
  (void)redirected;
  SettingsSingleton::Instance();
}

std::shared_ptr<DepthLogPass> MakeBenchPass(BenchSize const& size, int number, std::mt19937& random)
{
  std::uniform_real_distribution<float> value(-500.0f, 5000.0f);
  std::uniform_real_distribution<float> chance(0.0f, 1.0f);
  std::string const path = "/data/bench/pass" + std::to_string(number) + ".las";
  BASE_LOGPASS_STRUCT record;
  // The identifier is the hex MD5 of the pass's path, so each pass number gives its own
  // identifier.
  record.properties.identifier = LogPassIdentifier(
      kSurveyKey,
      QString::fromLatin1(QCryptographicHash::hash(QByteArray::fromStdString(path), QCryptographicHash::Md5).toHex()));
  record.version.push_back(HeaderRow("VERS", "", "2.0", "CWLS LAS version 2.0"));
  record.version.push_back(HeaderRow("WRAP", "", "NO", "One line per depth step"));
  record.well_information.push_back(HeaderRow("NULL", "", "-999.25", "Null value"));
  record.curve.push_back(HeaderRow("DEPT", "M", "", "Depth"));
  std::vector<std::shared_ptr<std::vector<float>>> columns;
  for (int c = 0; c < size.channels; ++c)
  {
    record.curve.push_back(HeaderRow(QString("C%1").arg(c), "UNIT", "", "Channel"));
    auto column = std::make_shared<std::vector<float>>(size.samples);
    for (float& v : *column)
      v = chance(random) < 0.02f ? std::numeric_limits<float>::quiet_NaN() : value(random);
    columns.push_back(column);
  }
  std::vector<double> depths(size.samples);
  for (std::size_t i = 0; i < size.samples; ++i)
    depths[i] = 1000.0 + 0.1 * static_cast<double>(i) + 0.01 * number;
  return std::make_shared<DepthLogPass>(columns, path, std::list<std::string>(), record, true, Depth(0.0), 1.0f,
                                        depths);
}

double Seconds(std::chrono::steady_clock::duration d)
{
  return std::chrono::duration<double>(d).count();
}

// The vectors of a survey in the order the project file holds them.
struct RawVectors
{
  std::vector<std::vector<float>> samples;
  std::vector<std::vector<double>> indexes;
};

void BM_ProjectFile(benchmark::State& state)
{
  RedirectSettings();
  BenchSize const size;
  std::mt19937 random(20261214);
  DataContainerWrapper source;
  source.GetWriteAccess(true).AddSurvey(kSurveyKey, "Bench");
  RawVectors raw;
  for (int p = 0; p < size.passes; ++p)
  {
    auto const pass = MakeBenchPass(size, p, random);
    source.GetWriteAccess(true).AddDepthLogPass(kSurveyKey, pass);
  }
  // Copies of the same vectors for the plain write and read.
  raw.samples.assign(static_cast<std::size_t>(size.passes) * static_cast<std::size_t>(size.channels),
                     std::vector<float>(size.samples));
  raw.indexes.assign(static_cast<std::size_t>(size.passes), std::vector<double>(size.samples));

  // A single default window record under the survey key is saved with the data.
  ColumnWindowRecords windows;
  windows.emplace(kSurveyKey, COLUMN_WINDOW_Struct());

  QTemporaryDir folder;
  // The temporary file then lies on the same volume as the destination.
  QByteArray const savedTmp = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(folder.path()));
  QString const rawPath = folder.filePath("raw.bin");
  QString const projectPath = folder.filePath("bench.cx1");

  double rawWrite = 0.0;
  double save = 0.0;
  double rawRead = 0.0;
  double allocatingRead = 0.0;
  double load = 0.0;
  double peakHeap = 0.0;
  int rounds = 0;
  // Each round does a raw write, a save, a raw read, an allocating read and a load in that order;
  // the manual time is the save time.
  for (auto _ : state)
  {
    ++rounds;
    auto start = std::chrono::steady_clock::now();
    {
      std::FILE* out = std::fopen(QFile::encodeName(rawPath).constData(), "wb");
      for (auto const& column : raw.samples)
        std::fwrite(column.data(), sizeof(float), column.size(), out);
      for (auto const& index : raw.indexes)
        std::fwrite(index.data(), sizeof(double), index.size(), out);
      std::fclose(out);
    }
    rawWrite += Seconds(std::chrono::steady_clock::now() - start);

    start = std::chrono::steady_clock::now();
    SaveProjectFile(projectPath, source.GetReadAccess(), kSurveyKey, windows);
    double const saveTime = Seconds(std::chrono::steady_clock::now() - start);
    save += saveTime;

    start = std::chrono::steady_clock::now();
    {
      // This read reuses the vectors already allocated, so it holds no allocation cost.
      std::FILE* in = std::fopen(QFile::encodeName(rawPath).constData(), "rb");
      for (auto& column : raw.samples)
        benchmark::DoNotOptimize(std::fread(column.data(), sizeof(float), column.size(), in));
      for (auto& index : raw.indexes)
        benchmark::DoNotOptimize(std::fread(index.data(), sizeof(double), index.size(), in));
      std::fclose(in);
    }
    rawRead += Seconds(std::chrono::steady_clock::now() - start);

    // The same read into vectors allocated on the way, as a load must: the
    // least a load into an empty container can cost.
    start = std::chrono::steady_clock::now();
    {
      RawVectors fresh;
      std::FILE* in = std::fopen(QFile::encodeName(rawPath).constData(), "rb");
      for (std::size_t i = 0; i < raw.samples.size(); ++i)
      {
        fresh.samples.emplace_back(size.samples);
        benchmark::DoNotOptimize(std::fread(fresh.samples.back().data(), sizeof(float), size.samples, in));
      }
      for (std::size_t i = 0; i < raw.indexes.size(); ++i)
      {
        fresh.indexes.emplace_back(size.samples);
        benchmark::DoNotOptimize(std::fread(fresh.indexes.back().data(), sizeof(double), size.samples, in));
      }
      std::fclose(in);
    }
    allocatingRead += Seconds(std::chrono::steady_clock::now() - start);

    {
      // The empty container is made before the heap is sampled, so its own allocation is not part
      // of the peak.
      auto loaded = std::make_unique<DataContainerWrapper>();
      std::size_t const before = liveBytes.load();
      // Resetting the peak to the live count makes peakBytes - before the extra heap the load
      // needed at its highest.
      peakBytes.store(before);
      start = std::chrono::steady_clock::now();
      ProjectLoadResult const result = LoadProjectFile(projectPath, *loaded);
      load += Seconds(std::chrono::steady_clock::now() - start);
      // The reported peak is the largest over all rounds; the loaded data is freed when this scope
      // closes, after the sample.
      peakHeap = std::max(peakHeap, static_cast<double>(peakBytes.load() - before));
      benchmark::DoNotOptimize(result.current_survey_key);
    }
    state.SetIterationTime(saveTime);
    QFile::remove(rawPath);
    QFile::remove(projectPath);
  }
  // Times are averaged per round; ratios near 1 mean the project file costs about as much as the
  // plain vector I/O.
  state.counters["RawWrite_s"] = rawWrite / rounds;
  state.counters["Save_s"] = save / rounds;
  state.counters["RawRead_s"] = rawRead / rounds;
  state.counters["Load_s"] = load / rounds;
  state.counters["AllocatingRead_s"] = allocatingRead / rounds;
  state.counters["Load/AllocatingRead"] = load / allocatingRead;
  state.counters["Save/RawWrite"] = save / rawWrite;
  state.counters["Load/RawRead"] = load / rawRead;
  state.counters["data_MB"] = size.DataBytes() / 1e6;
  state.counters["LoadPeakHeap_MB"] = peakHeap / 1e6;
  // A value of 1.5, for example, means the load needed one and a half times the data size at its
  // peak.
  state.counters["LoadPeakHeap/data"] = peakHeap / size.DataBytes();

  // Restores TMPDIR as it was, unsetting it if it had not been set.
  if (savedTmp.isNull())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", savedTmp);
}

BENCHMARK(BM_ProjectFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
