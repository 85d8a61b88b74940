/*
 * Computes the flow channels of one survey from its visible depth passes. CalculateFlowVelocity
 * evaluates the user's velocity formula at each depth of the first pass's spinner channel, using
 * every pass resampled onto those depths. CalculateFlowRate turns velocity into rate with either a
 * fixed internal diameter or the averaged caliper channel, and CalculateFlowPercentage divides
 * that by the surface rate. Generate runs these in order, then derives zone flows, the differences
 * placed on perforations, and the profile channels. Only after all are computed does it move each
 * channel into survey storage and give it a new user view, so a throw while computing leaves
 * storage unchanged.
 */
#include "interpretation/InterpretationComputation.h"

#include "browser/DataFacade.h"
#include "browser/MathParserWrapper.h"
#include "interpretation/ChannelUnits.h"
#include "interpretation/FlowProfile.h"
#include "model/BaseDepthDataChannel.h"
#include "model/DataChannelIdentifier.h"
#include "model/DepthLogPass.h"
#include "model/LogPassIdentifier.h"
#include "model/LogPassProperties.h"
#include "model/StorageDataChannel.h"
#include "model/Survey.h"
#include "project/FillAreaDefinition.h"
#include "well/Zone.h"

#include <QPen>

#include <stdexcept>

namespace
{
// Six significant digits in 'g' form: a VPCF of 0.83f becomes "0.83". The text is pasted into the
// rate formula, so any precision beyond six digits is lost.
QString NumberText(double value)
{
  return QString::number(value, 'g', 6);
}
} // namespace

QString DefaultFlowVelocityFormula()
{
  // The four names must match those bound by AssignInput in CalculateFlowVelocity, or the parser
  // meets unknown variables.
  return QString("(-%1 / %2 + %3 - %4)").arg("spinner", "SLOPE", "cable_speed", "THRESHOLD");
}

QString DefaultFlowRateFormula()
{
  // VPCF and CONVERT_TO_BPD are replaced as text before parsing. internal_diameter is either
  // replaced as text or bound to the caliper average, and flow_velocity is bound to the velocity
  // channel.
  return QString("%1 * %2^2 * _pi / (4 * 144) * %3 * %4")
      .arg("flow_velocity", "internal_diameter", "VPCF", "CONVERT_TO_BPD");
}

// The facade is held by reference and must outlive this object. The inputs are copied, so later
// edits in the dialog do not reach a running computation.
InterpretationComputation::InterpretationComputation(DataFacade& frame, int surveyKey, InterpretationInputs inputs)
    : frame_(frame), surveyKey_(surveyKey), inputs_(std::move(inputs))
{
}

QList<LogPassIdentifier> InterpretationComputation::VisiblePasses() const
{
  QList<LogPassIdentifier> passes;
  // Passes keep the order the facade returns their hashes in, and hidden ones are skipped; the
  // first visible one becomes the reference for every resampling.
  for (QString const& hash : frame_.GetDepthLogIdentifierHashes(surveyKey_))
  {
    LogPassIdentifier const pass(surveyKey_, hash);
    if (!frame_.GetLogPassProperties(pass).hidden)
      passes.append(pass);
  }
  if (passes.isEmpty())
    throw std::invalid_argument(("No log-data in survey: " + frame_.GetSurveyName(surveyKey_)).toStdString());
  return passes;
}

std::shared_ptr<BaseDepthDataChannel const> InterpretationComputation::Channel(LogPassIdentifier const& pass,
                                                                               QString const& name) const
{
  // indexOf gives the first channel with that name, or -1. A missing name and an expired weak
  // pointer both end in the same exception, whose file name is empty when the log itself cannot be
  // locked.
  int const index = static_cast<int>(frame_.GetDataChannelNames(pass).indexOf(name));
  std::shared_ptr<BaseDepthDataChannel const> channel;
  if (index >= 0)
    channel = frame_.GetDepthDataChannel(DataChannelIdentifier(pass, index)).lock();
  if (!channel)
  {
    QString fileName;
    if (auto log = frame_.GetDepthLogPass(pass).lock())
      fileName = log->GetFileName();
    throw std::invalid_argument(("Log pass " + fileName + " has no channel " + name).toStdString());
  }
  return channel;
}

std::shared_ptr<StorageDataChannel> InterpretationComputation::CalculateFlowVelocity() const
{
  // One cell per formula variable, in the order of the names below. The lambda overwrites these
  // cells before each evaluation, so the vector keeps its four elements for the parser's lifetime.
  std::vector<double> cells(4, 0.0);
  MathParserWrapper parser(inputs_.velocityFormula);
  parser.AssignInput(std::vector<QString>{"spinner", "SLOPE", "cable_speed", "THRESHOLD"}, cells);

  interpretation::SlopeThreshold calibration;
  calibration.slopePos = inputs_.slopePos;
  calibration.slopeNeg = inputs_.slopeNeg;
  calibration.thresholdPos = inputs_.thresholdPos;
  calibration.thresholdNeg = inputs_.thresholdNeg;

  // Per visible pass: spinner and cable speed (ft/min) on the reference spinner's depths.
  QList<LogPassIdentifier> const passes = VisiblePasses();
  // The reference spinner's depths fix the output grid and sample count. The first pass's spinner
  // is taken as is, and every other channel is resampled onto it.
  auto const reference = Channel(passes.front(), inputs_.spinnerMnem);
  std::vector<std::pair<std::vector<float>, std::vector<float>>> data;
  for (LogPassIdentifier const& pass : passes)
  {
    auto spinner = Channel(pass, inputs_.spinnerMnem);
    auto cable = Channel(pass, inputs_.cableSpeedMnem);
    std::vector<float> spin;
    std::vector<float> speed;
    if (pass == passes.front())
    {
      spin.assign(spinner->begin(), spinner->end());
      auto resampled = cable->CopyAndResample(reference.get());
      speed.assign(resampled->begin(), resampled->end());
    }
    else
    {
      auto s = spinner->CopyAndResample(reference.get());
      auto c = cable->CopyAndResample(reference.get());
      spin.assign(s->begin(), s->end());
      speed.assign(c->begin(), c->end());
    }
    // The unit is read from the pass's own cable channel, since the values were resampled from it.
    interpretation::ConvertToFeetPerMinute(speed, cable->GetCurveInfo().unit);
    data.emplace_back(std::move(spin), std::move(speed));
  }

  auto velocity = std::make_shared<StorageDataChannel>(reference.get(), -1);
  velocity->SetName("Flow Velocity");
  HeaderRow header = reference->GetCurveInfo();
  header.mnemonic = "Vflo";
  header.unit = "ft / min";
  header.description = "Flow Velocity throughout log interval";
  velocity->SetCurveInfo(header);
  velocity->SetDataChannelIdentifier(DataChannelIdentifier());

  // Captures locals by reference, so it is valid only inside this function.
  auto const formula = [&parser, &cells](double spinner, double slope, double cable, double threshold) {
    cells[0] = spinner;
    cells[1] = slope;
    cells[2] = cable;
    cells[3] = threshold;
    return parser.execute_single_evaluation();
  };
  std::size_t const n = reference->size();
  std::vector<std::pair<float, float>> sample(data.size());
  // A pass whose vector is shorter than the reference yields NaN at that index, and
  // FlowVelocitySample leaves it out of the mean. For example, with three passes where only the
  // second is NaN, the sample is the mean of passes one and three. A zero slope throws
  // std::invalid_argument out of this method.
  for (std::size_t i = 0; i < n; ++i)
  {
    for (std::size_t p = 0; p < data.size(); ++p)
      sample[p] = {i < data[p].first.size() ? data[p].first[i] : std::nanf(""),
                   i < data[p].second.size() ? data[p].second[i] : std::nanf("")};
    velocity->at(i) = interpretation::FlowVelocitySample(sample, calibration, formula);
  }
  return velocity;
}

std::shared_ptr<StorageDataChannel> InterpretationComputation::CalculateAverageDiameterDataChannel() const
{
  // The first caliper of every visible pass, each followed by its second when used.
  std::vector<std::shared_ptr<BaseDepthDataChannel const>> channels;
  // Each pass adds its first caliper, then its second when useSecondCaliper is set; either one
  // missing aborts with the same message.
  for (LogPassIdentifier const& pass : VisiblePasses())
  {
    auto const find = [&](QString const& name) {
      int const index = static_cast<int>(frame_.GetDataChannelNames(pass).indexOf(name));
      std::shared_ptr<BaseDepthDataChannel const> channel;
      if (index >= 0)
        channel = frame_.GetDepthDataChannel(DataChannelIdentifier(pass, index)).lock();
      if (!channel)
        throw std::invalid_argument("Cannot find caliper channel");
      return channel;
    };
    channels.push_back(find(inputs_.firstCaliperMnem));
    if (inputs_.useSecondCaliper)
      channels.push_back(find(inputs_.secondCaliperMnem));
  }

  // On the first caliper's depths; a pass adds nothing where it has no reading
  // (outside its own depth range, or a null sample).
  BaseDepthDataChannel const& reference = *channels.front();
  std::vector<std::shared_ptr<BaseDepthDataChannel const>> columns{channels.front()};
  for (std::size_t k = 1; k < channels.size(); ++k)
    columns.push_back(channels[k]->CopyAndResample(&reference));

  auto average = StorageDataChannel::DerivedFrom(reference, "Average Caliper", "Dia", "in",
                                                 "Average diameter calculated using tool caliper readings");
  std::size_t const n = reference.size();
  average->reserve(n);
  std::vector<float> readings(columns.size());
  for (std::size_t i = 0; i < n; ++i)
  {
    for (std::size_t k = 0; k < columns.size(); ++k)
      readings[k] = columns[k]->at(i);
    // Only finite readings count. For example, {6.0, 6.2, NaN, 6.4} gives 18.6 / 3 = 6.2, and all
    // NaN gives NaN.
    average->push_back(interpretation::MeanOfReadings(readings));
  }
  // The depth is attached after the n samples have been pushed.
  average->AddDepth(reference.GetDepth());
  return average;
}

std::shared_ptr<StorageDataChannel>
InterpretationComputation::CalculateFlowRate(std::shared_ptr<StorageDataChannel const> velocity) const
{
  QString formula = inputs_.rateFormula;
  formula.replace("VPCF", NumberText(inputs_.vpcf));
  formula.replace("CONVERT_TO_BPD", NumberText(256.4784f));
  std::shared_ptr<StorageDataChannel> diameter;
  if (inputs_.useFixedId)
  {
    // Only an exact zero is refused here. When a fixed diameter is used, no caliper channel is
    // looked up at all.
    if (inputs_.fixedId == 0.0f)
      throw std::invalid_argument("Invalid Parameter: Fixed ID is 0");
    formula.replace("internal_diameter", NumberText(inputs_.fixedId));
  }
  else
  {
    diameter = CalculateAverageDiameterDataChannel();
  }
  MathParserWrapper parser(formula);
  parser.AssignInput("flow_velocity", velocity);
  if (diameter)
    parser.AssignInput("internal_diameter", diameter);
  return parser.execute_datachannel_evaluation("Flow Rate", "Q", "bbls/d", "Flow rate throughout log interval");
}

std::shared_ptr<StorageDataChannel>
InterpretationComputation::CalculateFlowPercentage(std::shared_ptr<StorageDataChannel const> rate) const
{
  // The surface rate is pasted in as an integer. With 1500 the text is "flow / 1500 * 100", and a
  // rate sample of 300 gives 20. Generate calls this only when the rate is non-zero.
  MathParserWrapper parser(QString("flow") + " / " + QString::number(inputs_.surfaceRate) + " * 100");
  parser.AssignInput("flow", rate);
  return parser.execute_datachannel_evaluation("Flow Percentage", "Q", "%",
                                               "Flow at given depth in percentage of total flow");
}

void InterpretationComputation::Generate()
{
  auto const velocity = CalculateFlowVelocity();
  auto const rate = CalculateFlowRate(velocity);
  std::shared_ptr<StorageDataChannel> percentage;
  if (inputs_.surfaceRate != 0)
    percentage = CalculateFlowPercentage(rate);

  // Zones are sorted first so that zones, zoneIntervals and zoneFlows share indexes. FlowPerZone
  // gives 0 for a zone outside the rate channel.
  QList<Zone> const zones = interpretation::SortedZones(frame_.GetInterpretationZones(surveyKey_));
  QList<interpretation::DepthInterval> zoneIntervals;
  for (Zone const& zone : zones)
    zoneIntervals.append(zone.depth);
  QList<float> const zoneFlows = interpretation::FlowPerZone(*rate, zones);
  auto const [perforationIntervals, perforationFlows] =
      interpretation::FlowDifferenceBetweenZones(zoneFlows, zoneIntervals, frame_.GetPerforationZones());
  // Both zone channels are built on the rate's depths, so their samples line up with the flow
  // rate.
  auto profile = interpretation::GenerateProcessedFlowChannel(
      "Flow Profile", HeaderRow("Q", "bbls/d", "", "Processed flow profile"), rate->GetDepth(), zoneIntervals,
      zoneFlows);
  auto perPerforation = interpretation::GeneratePerZoneChannel(
      "Q per Perforation", HeaderRow("Qperf", "bbls/d", "", "Contribution from each perforation"), rate->GetDepth(),
      perforationIntervals, perforationFlows);

  // Every computation above has finished before this first storage call.
  AddDataChannelToUserViews(velocity, "Flow Velocity", Qt::magenta, Qt::darkMagenta, Qt::CrossPattern);
  AddDataChannelToUserViews(rate, "Flow Rate", Qt::yellow, Qt::darkYellow, Qt::CrossPattern);
  if (percentage)
    AddDataChannelToUserViews(percentage, "Flow Percentage", Qt::cyan, Qt::darkCyan, Qt::CrossPattern);
  AddDataChannelToUserViews(perPerforation, "Zone Flow", Qt::blue, Qt::darkBlue, Qt::SolidPattern);
  AddDataChannelToUserViews(profile, "Flow Profile", Qt::blue, Qt::darkBlue, Qt::SolidPattern);
}

void InterpretationComputation::AddDataChannelToUserViews(std::shared_ptr<StorageDataChannel> channel,
                                                          QString const& viewName, int penColor, int fillColor,
                                                          int brush)
{
  // The channel is moved into storage and is addressed from here on only through the returned key.
  int const key = frame_.MoveStorageDataChannelToStorage(surveyKey_, std::move(channel));
  // The returned view name, not viewName, is used below.
  QString const view = frame_.CreateUserDataView(surveyKey_, viewName);
  DataChannelIdentifier const id(surveyKey_, Survey::DATA_STORAGE_NAME_IDENTIFIER, key);
  frame_.AddDataChannelToUserDataView(surveyKey_, view, id, true);
  // Both curve ends are the same channel, filled between it and the value 0.
  FillAreaDefinition fill;
  fill.curve_a = id;
  fill.curve_b = id;
  fill.method = ALWAYS_BETWEEN_A_AND_VALUE;
  fill.value = 0.0f;
  // Callers pass Qt::BrushStyle and Qt::GlobalColor values as int; they are cast back here.
  fill.pattern = static_cast<Qt::BrushStyle>(brush);
  fill.colour = QColor(static_cast<Qt::GlobalColor>(fillColor));
  frame_.SetAreaFillDefinitions(surveyKey_, view, {fill});
  // The view's existing pen is fetched so that only its colour changes.
  QPen pen = frame_.GetUserDataViewPen(surveyKey_, view, id);
  pen.setColor(QColor(static_cast<Qt::GlobalColor>(penColor)));
  frame_.SetUserDataViewPen(surveyKey_, view, id, pen);
}
