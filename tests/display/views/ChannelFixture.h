#pragma once

#include "model/DataChannelIdentifier.h"
#include "model/DepthChannel.h"
#include "model/DepthLogPass.h"
#include "model/StorageDataChannel.h"
#include "project/BASE_LOGPASS_STRUCT.h"

#include <list>
#include <string>

#include <memory>
#include <vector>

// n depths evenly spaced from first to last (metres); a single depth is first.
inline std::vector<double> EvenDepths(std::size_t n, double first, double last)
{
  std::vector<double> depths(n);
  for (std::size_t i = 0; i < n; ++i)
    depths[i] = n > 1 ? first + (last - first) * static_cast<double>(i) / static_cast<double>(n - 1) : first;
  return depths;
}

// A storage channel over the given samples at evenly spaced depths from first to
// last (metres). The caller may keep the sample vector to change the values.
inline std::shared_ptr<StorageDataChannel> MakeChannel(std::shared_ptr<std::vector<float>> samples, double first,
                                                       double last, DataChannelIdentifier const& identifier,
                                                       QString const& mnemonic = "GR")
{
  return std::make_shared<StorageDataChannel>(samples, DepthChannel(EvenDepths(samples->size(), first, last), true),
                                              mnemonic,
                                              HeaderRow(mnemonic, "API", "", ""), identifier);
}

inline std::shared_ptr<StorageDataChannel> MakeChannel(std::vector<float> values, double first, double last,
                                                       DataChannelIdentifier const& identifier,
                                                       QString const& mnemonic = "GR")
{
  return MakeChannel(std::make_shared<std::vector<float>>(std::move(values)), first, last, identifier, mnemonic);
}

// A storage channel over the given samples at the given depths (metres).
inline std::shared_ptr<StorageDataChannel> MakeChannelAt(std::vector<float> values, std::vector<double> const& depths,
                                                         DataChannelIdentifier const& identifier,
                                                         QString const& mnemonic = "GR")
{
  return std::make_shared<StorageDataChannel>(std::make_shared<std::vector<float>>(std::move(values)),
                                              DepthChannel(depths, true), mnemonic,
                                              HeaderRow(mnemonic, "API", "", ""), identifier);
}

// A depth log pass of survey 0 with the given identifier hash, read from the
// given path, with one curve GR (channel 1) over the samples at evenly spaced
// depths from first to last; the pass takes samples and depths over without
// copying them.
inline std::shared_ptr<DepthLogPass> MakePass(QString const& hash, std::string const& path, std::vector<float> samples,
                                              double first, double last, bool highlighted, QPen const& pen)
{
  BASE_LOGPASS_STRUCT record;
  record.properties.highlighted = highlighted;
  record.properties.identifier = LogPassIdentifier(0, hash);
  record.properties.pen = pen;
  record.well_information.push_back(HeaderRow("NULL", "", "-999.25", ""));
  record.curve.push_back(HeaderRow("DEPT", "m", "", ""));
  record.curve.push_back(HeaderRow("GR", "API", "", ""));
  std::vector<double> depths = EvenDepths(samples.size(), first, last);
  std::vector<std::shared_ptr<std::vector<float>>> columns{
    std::make_shared<std::vector<float>>(depths.begin(), depths.end()),
    std::make_shared<std::vector<float>>(std::move(samples))};
  return std::make_shared<DepthLogPass>(columns, path, std::list<std::string>{}, record, true, Depth(0), 1.0f, depths);
}

// A depth log pass "pass" read from /data/run1.las (see above).
inline std::shared_ptr<DepthLogPass> MakePass(std::vector<float> samples, double first, double last,
                                              bool highlighted = false, QPen const& pen = QPen(Qt::green, 1))
{
  return MakePass("pass", "/data/run1.las", std::move(samples), first, last, highlighted, pen);
}
