/*
 * Evaluates one muParser formula, either sample by sample over depth channels or once over doubles
 * the caller owns. Channel names and channels are collected in two parallel vectors through
 * AssignInput. execute_datachannel_evaluation then binds each name to a local slot, resamples the
 * later inputs onto input 0, and copies every sample into the slots before each Eval. The
 * single-result check runs once per wrapper, after the first Eval.
 */
#include "browser/MathParserWrapper.h"

#include "browser/DataFacade.h"
#include "model/BaseDepthDataChannel.h"
#include "model/DataChannelIdentifier.h"
#include "model/StorageDataChannel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {
// Narrows to single precision; values beyond its range become infinities.
float ToFloat(double value)
{
  // For example, 1e39 exceeds the float maximum of about 3.4e38 and becomes +inf; a NaN fails both
  // tests and casts to NaN.
  constexpr double kMax = std::numeric_limits<float>::max();
  if (value > kMax)
    return std::numeric_limits<float>::infinity();
  if (value < -kMax)
    return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

char const kMoreThanOneResult[] =
    "MathParserWrapper: the formula has more than one result. Use \".\" as decimal separator; \",\" "
    "separates expressions.";
}

MathParserWrapper::MathParserWrapper(DataFacade& mainWindow_, QString const& expression_)
  : mainWindow(&mainWindow_), expression(expression_)
{
  parser.SetExpr(expression.toStdString());
}

MathParserWrapper::MathParserWrapper(QString const& expression_) : mainWindow(nullptr), expression(expression_)
{
  parser.SetExpr(expression.toStdString());
}

void MathParserWrapper::AssignInput(QString const& name, std::shared_ptr<BaseDepthDataChannel const> channel)
{
  // Appending name and channel together keeps the two vectors aligned by index.
  variableNames.push_back(name);
  inputChannels.push_back(std::move(channel));
}

void MathParserWrapper::AssignInput(std::vector<QString> const& names,
                                    std::vector<std::shared_ptr<BaseDepthDataChannel const>> channels)
{
  // Lengths are not compared here; execute_datachannel_evaluation rejects a mismatch.
  variableNames.insert(variableNames.end(), names.begin(), names.end());
  for (auto& channel : channels)
    inputChannels.push_back(std::move(channel));
}

void MathParserWrapper::AssignInput(std::vector<QString> const& names, std::vector<DataChannelIdentifier> identifiers)
{
  if (mainWindow == nullptr)
    throw std::invalid_argument("MathParserWrapper: no main window to look channels up");
  variableNames.insert(variableNames.end(), names.begin(), names.end());
  for (DataChannelIdentifier const& identifier : identifiers)
    inputChannels.push_back(mainWindow->GetDepthDataChannel(identifier).lock());
}

void MathParserWrapper::AssignInput(std::vector<QString> names, std::vector<double>& values)
{
  // Extra values are ignored. The parser keeps the addresses of values[i], and these names never
  // join variableNames.
  if (values.size() < names.size())
    throw std::invalid_argument("MathParserWrapper: fewer values than variable names");
  for (std::size_t i = 0; i < names.size(); ++i)
    parser.DefineVar(names[i].toStdString(), &values[i]);
}

void MathParserWrapper::LinkVariablesToParser(std::vector<double>& variableSlots)
{
  // The vector is sized once, because the parser holds addresses into it and a later resize would
  // invalidate them.
  variableSlots.assign(variableNames.size(), 0.0);
  for (std::size_t i = 0; i < variableNames.size(); ++i)
    parser.DefineVar(variableNames[i].toStdString(), &variableSlots[i]);
}

void MathParserWrapper::ResampleDataChannels()
{
  // Input 0 is the reference, so resampling starts at 1. Each replacement is a copy, and the
  // channels the caller bound stay unchanged.
  for (std::size_t k = 1; k < inputChannels.size(); ++k)
    inputChannels[k] = inputChannels[k]->CopyAndResample(inputChannels[0].get());
}

void MathParserWrapper::RequireSingleResult() const
{
  // GetNumResults counts comma-separated results of the last Eval, so "a,b" gives 2 and throws.
  if (parser.GetNumResults() > 1)
    throw std::invalid_argument(kMoreThanOneResult);
}

std::vector<std::size_t> MathParserWrapper::UsedInputs() const
{
  // Parses the formula; names it uses but nobody bound are left to the evaluation to report.
  mu::varmap_type const usedNames = parser.GetUsedVar();
  std::vector<std::size_t> used;
  for (std::size_t j = 0; j < variableNames.size(); ++j)
    if (usedNames.count(variableNames[j].toStdString()) > 0)
      used.push_back(j);
  return used;
}

std::shared_ptr<StorageDataChannel> MathParserWrapper::execute_datachannel_evaluation(QString const& name,
                                                                                     QString const& mnemonic,
                                                                                     QString const& unit,
                                                                                     QString const& description)
{
  // Null, mismatched or missing inputs are all refused before any slot is bound.
  if (inputChannels.empty() || inputChannels.size() != variableNames.size())
    throw std::invalid_argument("MathParserWrapper: every variable needs one input channel");
  for (auto const& channel : inputChannels)
    if (!channel)
      throw std::invalid_argument("MathParserWrapper: an input channel no longer exists");

  std::vector<double> variableSlots;
  LinkVariablesToParser(variableSlots);
  ResampleDataChannels();

  // Input 0 is never replaced by the resampling, so this reference is still the channel the caller
  // bound.
  BaseDepthDataChannel const& reference = *inputChannels[0];
  auto result = StorageDataChannel::DerivedFrom(reference, name, mnemonic, unit, description);

  // Plain pointers into the inputs: the loop does no lookups.
  std::size_t const n = reference.size();
  std::size_t const inputs = inputChannels.size();
  std::vector<float const*> sources(inputs);
  for (std::size_t j = 0; j < inputs; ++j)
  {
    if (inputChannels[j]->size() != n)
      throw std::invalid_argument("ERROR: Length of depth DataChannel does not match this->size() ");
    sources[j] = inputChannels[j]->begin();
  }
  result->reserve(n);
  // With names {a, b} and the formula "a*2", used is {0}, so a NaN in b does not blank a sample.
  // The dialog's unused placeholder name is never included.
  std::vector<std::size_t> const used = n > 0 ? UsedInputs() : std::vector<std::size_t>();
  double* const slot = variableSlots.data();
  for (std::size_t i = 0; i < n; ++i)
  {
    // Every input is copied, used or not, since each name is bound to a slot.
    for (std::size_t j = 0; j < inputs; ++j)
      slot[j] = static_cast<double>(sources[j][i]);
    // No reading in an input the formula uses: no result at this sample.
    if (std::any_of(used.begin(), used.end(), [slot](std::size_t j) { return std::isnan(slot[j]); }))
    {
      result->push_back(std::numeric_limits<float>::quiet_NaN());
      continue;
    }
    double const value = parser.Eval();
    // The check needs a completed Eval, so it runs at the first sample that is actually evaluated.
    if (!singleResultChecked)
    {
      RequireSingleResult();
      singleResultChecked = true;
    }
    // Single precision, clamped to ±inf when out of range.
    result->push_back(ToFloat(value));
  }
  // The result takes input 0's depth index, which matches its n samples.
  result->AddDepth(reference.GetDepth());
  return result;
}

double MathParserWrapper::execute_single_evaluation()
{
  // The caller's doubles are read through their bound addresses at this call.
  double const value = parser.Eval();
  if (!singleResultChecked)
  {
    RequireSingleResult();
    singleResultChecked = true;
  }
  return value;
}
