#pragma once

#include "model/RecordingDepthPrompt.h"
#include "model/StorageDataChannel.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

namespace modeltest {

// Sets the settings depth unit for the lifetime of the object.
class ScopedDepthUnit
{
public:
  explicit ScopedDepthUnit(bool metric);
  ~ScopedDepthUnit();

private:
  bool previous_;
};

// Answers the recording-depth question with a fixed value (nothing: cancel)
// and records how it was asked.
class ScopedPrompt
{
public:
  explicit ScopedPrompt(std::optional<double> answer);
  ~ScopedPrompt();

  int calls = 0;
  QString lastTitle;
  QString lastLabel;

private:
  RecordingDepthPrompt::Function previous_;
};

// A LAS 2.0 file in the temporary folder, one line per depth step.
struct LasSpec
{
  QString indexMnemonic = "DEPT";
  QString indexUnit = "M";
  QStringList curves = {"GR"};
  std::vector<std::vector<double>> rows;  // index value, then one value per curve
  std::optional<QString> nullText = QString("-999.25");
};

QString WriteLas(QTemporaryDir const& dir, QString const& fileName, LasSpec const& spec);

// A metric depth log over the given depths with one curve per name, filled with
// index-dependent values.
LasSpec DepthLas(std::vector<double> const& depths, QStringList const& curves = {"GR"});
LasSpec TimeLas(std::vector<double> const& times, QStringList const& curves = {"TEN"});

// A storage channel with the samples over the given depths.
std::shared_ptr<StorageDataChannel> MakeChannel(std::vector<float> const& samples, std::vector<double> const& depths,
                                                bool metric = true, QString const& name = "C");

std::vector<float> Samples(BaseDataChannel const& channel);
std::vector<double> MetricDepths(DepthChannel const& depth);

}  // namespace modeltest
