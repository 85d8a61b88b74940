#pragma once

#include <muParser.h>

#include <QString>

#include <memory>
#include <vector>

class BaseDepthDataChannel;
class DataChannelIdentifier;
class DataFacade;
class StorageDataChannel;

// Evaluates one formula over depth channels, or over doubles the caller owns.
// Every channel input is brought onto the depth index of the first one (input 0),
// which also gives the result its sample count and curve row.
//
// A wrapper serves one formula: construct it, bind the names, evaluate, drop it.
// Parser errors leave as mu::ParserError (no std::exception: catch it by name).
class MathParserWrapper
{
public:
  MathParserWrapper(DataFacade& mainWindow, QString const& expression);
  // Without main window: for callers that bind channels they hold, or doubles.
  explicit MathParserWrapper(QString const& expression);

  // Channel bindings: name i goes with channel i.
  void AssignInput(QString const& name, std::shared_ptr<BaseDepthDataChannel const> channel);
  void AssignInput(std::vector<QString> const& names,
                   std::vector<std::shared_ptr<BaseDepthDataChannel const>> channels);
  // Looks every channel up through the main window; an identifier that names
  // nothing makes the lookup throw (as does a wrapper made without main window).
  void AssignInput(std::vector<QString> const& names, std::vector<DataChannelIdentifier> identifiers);
  // Binds each name at once to the caller's double at the same position. The
  // vector must outlive the evaluations and must not be resized meanwhile.
  void AssignInput(std::vector<QString> names, std::vector<double>& values);

  // Makes `variableSlots` hold one 0.0 per channel-bound name and binds name i to slot i.
  void LinkVariablesToParser(std::vector<double>& variableSlots);
  // Replaces every input after the first by a copy resampled onto input 0's depths.
  void ResampleDataChannels();

  // One value per depth of input 0; NaN at every sample where an input that the
  // formula uses is NaN (inputs resampled onto input 0 are NaN outside their own
  // depth range), the formula's value elsewhere. Throws std::invalid_argument for a missing
  // input, inputs without depth overlap, or a formula with more than one result.
  std::shared_ptr<StorageDataChannel> execute_datachannel_evaluation(QString const& name, QString const& mnemonic,
                                                                    QString const& unit,
                                                                    QString const& description);
  // One evaluation with the current values of the caller's doubles.
  double execute_single_evaluation();

private:
  // After the first evaluation: a comma-separated list of results is refused.
  void RequireSingleResult() const;
  // Positions of the channel inputs whose names the formula uses.
  std::vector<std::size_t> UsedInputs() const;

  mu::Parser parser;
  DataFacade* mainWindow;
  std::vector<QString> variableNames;
  std::vector<std::shared_ptr<BaseDepthDataChannel const>> inputChannels;
  QString expression;
  bool singleResultChecked = false;
};
