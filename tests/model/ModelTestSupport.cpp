/*
 * Test helpers for the model tests. ScopedDepthUnit and ScopedPrompt each replace a process-wide
 * setting or the recording-depth prompt function when built, and put the previous one back when
 * destroyed, so nested scopes restore state in reverse order. WriteLas turns a LasSpec into LAS
 * 2.0 text in a temporary folder. DepthLas and TimeLas build such specs. MakeChannel, Samples and
 * MetricDepths build storage channels or read them back for assertions.
 */
#include "ModelTestSupport.h"

#include "model/core/SettingsSingleton.h"

#include <QFile>
#include <QTextStream>

#include <stdexcept>

namespace modeltest {

// Reads the current unit before changing it, so the destructor can return to it.
ScopedDepthUnit::ScopedDepthUnit(bool metric) : previous_(SettingsSingleton::Instance()->IsMetricDepth())
{
  SettingsSingleton::Instance()->SetMetricDepth(metric);
}

ScopedDepthUnit::~ScopedDepthUnit()
{
  SettingsSingleton::Instance()->SetMetricDepth(previous_);
}

ScopedPrompt::ScopedPrompt(std::optional<double> answer)
{
  // The replacement counts calls and keeps the last title and label through the captured this
  // pointer, so the public fields reflect every prompt made while this object lives. A nullopt
  // answer stands for a cancelled dialog.
  previous_ = RecordingDepthPrompt::Set([this, answer](QString const& title, QString const& label) {
    ++calls;
    lastTitle = title;
    lastLabel = label;
    return answer;
  });
}

ScopedPrompt::~ScopedPrompt()
{
  RecordingDepthPrompt::Set(previous_);
}

QString WriteLas(QTemporaryDir const& dir, QString const& fileName, LasSpec const& spec)
{
  QString const path = dir.filePath(fileName);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    throw std::runtime_error("cannot write test file");
  QTextStream out(&file);
  // With no rows, the start, stop and step lines all read 0.
  double const first = spec.rows.empty() ? 0.0 : spec.rows.front().front();
  double const last = spec.rows.empty() ? 0.0 : spec.rows.back().front();
  // The step assumes evenly spaced rows: indexes 1000, 1100 and 1200 give (1200 - 1000) / 2 = 100.
  double const step = spec.rows.size() > 1 ? (last - first) / double(spec.rows.size() - 1) : 0.0;
  out << "~Version\n VERS.   2.0 : CWLS LAS 2.0\n WRAP.   NO : One line per step\n";
  out << "~Well\n";
  // Seventeen significant digits let a double be read back unchanged.
  out << " STRT." << spec.indexUnit << " " << QString::number(first, 'g', 17) << " : Start\n";
  out << " STOP." << spec.indexUnit << " " << QString::number(last, 'g', 17) << " : Stop\n";
  out << " STEP." << spec.indexUnit << " " << QString::number(step, 'g', 17) << " : Step\n";
  // Without nullText the NULL line is left out, for tests of files that lack one.
  if (spec.nullText)
    out << " NULL.   " << *spec.nullText << " : Null value\n";
  out << " WELL.   Test well : Well\n";
  out << "~Curve\n " << spec.indexMnemonic << "." << spec.indexUnit << "  : Index\n";
  for (QString const& curve : spec.curves)
    out << " " << curve << ".API  : Curve " << curve << "\n";
  out << "~Parameter\n BHT.DEGC 80 : Temperature\n";
  out << "~Other\n Free text\n";
  out << "~A\n";
  for (auto const& row : spec.rows) {
    for (double value : row)
      out << QString::number(value, 'g', 17) << " ";
    out << "\n";
  }
  return path;
}

LasSpec DepthLas(std::vector<double> const& depths, QStringList const& curves)
{
  LasSpec spec;
  spec.curves = curves;
  for (std::size_t i = 0; i < depths.size(); ++i) {
    std::vector<double> row{depths[i]};
    for (int c = 0; c < curves.size(); ++c)
      row.push_back(double(10 * (c + 1)) + double(i));
    spec.rows.push_back(row);
  }
  return spec;
}

LasSpec TimeLas(std::vector<double> const& times, QStringList const& curves)
{
  LasSpec spec = DepthLas(times, curves);
  spec.indexMnemonic = "TIME";
  spec.indexUnit = "S";
  return spec;
}

std::shared_ptr<StorageDataChannel> MakeChannel(std::vector<float> const& samples, std::vector<double> const& depths,
                                                bool metric, QString const& name)
{
  auto channel = std::make_shared<StorageDataChannel>(name);
  channel->reserve(samples.size());
  for (float value : samples)
    channel->push_back(value);
  // AddDepth throws std::invalid_argument when the depth count differs from the sample count, so
  // both vectors must have the same length.
  channel->AddDepth(DepthChannel(depths, metric));
  return channel;
}

std::vector<float> Samples(BaseDataChannel const& channel)
{
  return std::vector<float>(channel.begin(), channel.end());
}

std::vector<double> MetricDepths(DepthChannel const& depth)
{
  return *depth.GetDepthVector_metric().lock();
}

}  // namespace modeltest
