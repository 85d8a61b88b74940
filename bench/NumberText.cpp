// Speed of number text in the settings locale: the views, tables and status
// bar format and parse numbers sample by sample.
#include "model/core/Corevantis.h"
#include "model/core/HeaderRow.h"
#include "model/core/SettingsSingleton.h"

#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

// The settings singleton writes its store when the process exits; point it at
// a scratch folder so that benchmarks never touch the user's settings. The
// folder is created before the singleton and so outlives its exit-time write.
static SettingsSingleton* ScratchSettings()
{
  static QTemporaryDir folder;
  static const bool redirected = [] {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    return true;
  }();
  (void)redirected;
  return SettingsSingleton::Instance();
}

static void BM_DoubleToString(benchmark::State& state)
{
  ScratchSettings()->SetSeparatorSelection(static_cast<Separator_Selection>(state.range(0)));
  double value = 1234567.891;
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(Corevantis::DoubleToString(value, 2, false));
    value += 0.5;
  }
}
BENCHMARK(BM_DoubleToString)->Arg(0)->Arg(2);

static void BM_DoubleToStringShortest(benchmark::State& state)
{
  ScratchSettings()->SetSeparatorSelection(US);
  double value = 0.1;
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(Corevantis::DoubleToString(value, -1, false));
    value += 0.37;
  }
}
BENCHMARK(BM_DoubleToStringShortest);

static void BM_StringToDouble(benchmark::State& state)
{
  ScratchSettings()->SetSeparatorSelection(static_cast<Separator_Selection>(state.range(0)));
  const QString text = Corevantis::DoubleToString(1234567.89, 2, false);
  bool ok = false;
  for (auto _ : state)
    benchmark::DoNotOptimize(Corevantis::StringToDouble(text, &ok));
}
BENCHMARK(BM_StringToDouble)->Arg(0)->Arg(2);

static void BM_HeaderRowParse(benchmark::State& state)
{
  const std::string line = "TIME.hh:mm:ss      12:30:45 : Start time of the logging run";
  for (auto _ : state)
    benchmark::DoNotOptimize(HeaderRow(line));
}
BENCHMARK(BM_HeaderRowParse);
