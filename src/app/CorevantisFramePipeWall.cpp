// The pipe-wall command: compares the caliper of the current log pass with the
// innermost pipe of the well details. It stores the pipe's inner and outer
// radius, the caliper's minimum and maximum radius (from radius channels, or
// computed from diameter channels) and the wall penetration in percent, and
// shows them in a new user track with the wall hatched between the two radii.
#include "app/CorevantisFrame.h"

#include "app/SlotExceptionGuard.h"
#include "browser/MathParserWrapper.h"
#include "display/column/ColumnWindow.h"
#include "model/BaseDepthDataChannel.h"
#include "model/DepthChannel.h"
#include "model/StorageDataChannel.h"
#include "model/Survey.h"
#include "project/FillAreaDefinition.h"
#include "well/CalculatedPipeComponent.h"
#include "well/PipeStringData.h"

#include <QMessageBox>
#include <QPen>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace {

// Compares the caliper of the current log pass with the innermost pipe string and shows the result
// in a new user track. GeneratePipeWallDataChannels samples the pipe components every foot into
// inner and outer radius channels. GetRadiusDci finds the caliper's minimum and maximum radius
// channels, and ConvertDiaToRadi derives them from diameter channels when the radius channels are
// absent. GenerateWallPenetrationDataChannel sets the maximum radius against the two pipe radii.
// OnGeneratePipeWallDataView runs these steps in order and then builds the track: the wall is
// hatched between the pipe radii, and every radius curve shares one scale. Each new channel is
// moved into the survey's storage and is addressed by its storage key.
char const kPipeWallTitle[] = "Generate Pipe Wall Thickness dataview";
constexpr double kFoot = 0.3048;
constexpr float kMissing = std::numeric_limits<float>::quiet_NaN();

// Half of a diameter in inches; a diameter that is still null is a missing sample.
float HalfOf(Diameter const& diameter)
{
  // A diameter of 4.5 in gives a radius of 2.25 in. An invalid diameter, or one that is not
  // finite, becomes NaN so that its depth shows no value.
  if (!diameter.isValid() || !std::isfinite(diameter.GetInch()))
    return kMissing;
  return static_cast<float>(diameter.GetInch() * 0.5);
}

DataChannelIdentifier StorageIdentifier(int surveyKey, int storageKey)
{
  return DataChannelIdentifier(surveyKey, Survey::DATA_STORAGE_NAME_IDENTIFIER, storageKey);
}

// The largest finite sample over the interval; -infinity when there is none.
double LargestInInterval(BaseDepthDataChannel const& channel, GenericInterval<Depth> const& interval)
{
  // Only samples between the interval's top and bottom are considered. A max that is NaN or
  // infinite counts as no sample.
  Interval const values = channel.GetValueInterval(interval.top, interval.bottom);
  return std::isfinite(values.max) ? values.max : -std::numeric_limits<double>::infinity();
}

// The largest finite sample of the whole channel; -infinity when there is none.
double LargestOverall(BaseDepthDataChannel const& channel)
{
  // Starting at -infinity lets the caller test with isfinite whether any sample was found.
  double largest = -std::numeric_limits<double>::infinity();
  for (float const value : channel)
    if (std::isfinite(value))
      largest = std::max(largest, static_cast<double>(value));
  return largest;
}

}  // namespace

std::tuple<DataChannelIdentifier, DataChannelIdentifier>
CorevantisFrame::GeneratePipeWallDataChannels(int surveyKey, std::list<CalculatedPipeComponent> components)
{
  // The front and back components bound the sampled depths, so an empty list has nothing to
  // sample.
  if (components.empty())
    throw std::invalid_argument("No pipe components to sample");
  auto inner = std::make_shared<StorageDataChannel>(QStringLiteral("Tubing Inner Radius"));
  auto outer = std::make_shared<StorageDataChannel>(QStringLiteral("Tubing Outer Radius"));

  // The components are taken as ordered from the top: the front gives the shallowest depth and the
  // back gives the deepest.
  double const top = components.front().GetMinDepth().GetValue_metric();
  double const bottom = components.back().GetMaxDepth().GetValue_metric();
  if (!std::isfinite(top) || !std::isfinite(bottom) || bottom < top)
    throw std::invalid_argument("The pipe components have no depth interval");
  // One sample per foot from the top, rounded up. For example, 100 m to 110 m gives 10 / 0.3048 =
  // 32.8, so 33 samples are taken, at 100 m up to 109.75 m. When top equals bottom, no samples are
  // taken.
  auto const count = static_cast<long long>(std::ceil((bottom - top) / kFoot));

  std::vector<double> depths;
  depths.reserve(static_cast<std::size_t>(std::max(0LL, count)));
  // Both channels take one value per depth, so they reserve the same size as the index.
  inner->reserve(depths.capacity());
  outer->reserve(depths.capacity());
  auto component = components.cbegin();
  for (long long i = 0; i < count; ++i)
  {
    double const depth = top + static_cast<double>(i) * kFoot;
    // Down the string only: a sample never takes a component above it.
    while (depth > component->GetMaxDepth().GetValue_metric() && std::next(component) != components.cend())
      ++component;
    depths.push_back(depth);
    // The component's own diameters, else the string's nominal ones.
    inner->push_back(HalfOf(component->GetNonNullId()));
    outer->push_back(HalfOf(component->GetNonNullOd()));
  }

  // One index is built and added to both channels, so inner and outer share their depths sample
  // for sample.
  DepthChannel const index(depths, true);
  inner->AddDepth(index);
  outer->AddDepth(index);
  inner->SetCurveInfo(HeaderRow(QStringLiteral("IRAD"), QStringLiteral("in"), QString(),
                                QStringLiteral("Tubing Wall Inner Radius")));
  outer->SetCurveInfo(HeaderRow(QStringLiteral("ORAD"), QStringLiteral("in"), QString(),
                                QStringLiteral("Tubing Wall Outer Radius")));

  // The survey's storage takes each channel and returns the key that the identifiers below are
  // built from.
  int const innerKey = MoveStorageDataChannelToStorage(surveyKey, inner);
  int const outerKey = MoveStorageDataChannelToStorage(surveyKey, outer);
  return {StorageIdentifier(surveyKey, innerKey), StorageIdentifier(surveyKey, outerKey)};
}

std::tuple<std::optional<DataChannelIdentifier>, std::optional<DataChannelIdentifier>> CorevantisFrame::GetRadiusDci()
{
  // With no current log pass there is no caliper to compare, so both results are empty.
  std::optional<LogPassIdentifier> const pass = GetCurrentLogPassIdentifier();
  if (!pass)
    return {std::nullopt, std::nullopt};

  std::optional<DataChannelIdentifier> minimum;
  std::optional<DataChannelIdentifier> maximum;
  std::list<DataChannelIdentifier> const minimumRadii =
      GetDataChannelIdentifiers(*pass, QList<QString>{QStringLiteral("MINRAD"), QStringLiteral("IRMN_PMIT")});
  std::list<DataChannelIdentifier> const maximumRadii =
      GetDataChannelIdentifiers(*pass, QList<QString>{QStringLiteral("MAXRAD"), QStringLiteral("IRMX_PMIT")});
  if (!minimumRadii.empty())
    minimum = minimumRadii.front();
  if (!maximumRadii.empty())
    maximum = maximumRadii.front();
  // The radius channels are used only when both are found. If only one is found, the diameter
  // search below can replace it.
  if (minimum && maximum)
    return {minimum, maximum};

  std::list<DataChannelIdentifier> const minimumDiameters = GetDataChannelIdentifiers(*pass, QStringLiteral("IDMN"));
  std::list<DataChannelIdentifier> const maximumDiameters = GetDataChannelIdentifiers(*pass, QStringLiteral("IDMX"));
  // The user is told only when a maximum diameter exists, because only the maximum is needed for
  // the penetration.
  if (!maximumDiameters.empty())
    QMessageBox::information(
        this, QString::fromLatin1(kPipeWallTitle),
        QStringLiteral("No MIN / MAX Radius channels found. Calculating MIN / MAX radius using diameter channels"),
        QMessageBox::Ok);
  if (!minimumDiameters.empty())
    minimum = ConvertDiaToRadi(minimumDiameters.front());
  if (!maximumDiameters.empty())
    maximum = ConvertDiaToRadi(maximumDiameters.front());
  return {minimum, maximum};
}

DataChannelIdentifier CorevantisFrame::ConvertDiaToRadi(DataChannelIdentifier const& diameter)
{
  // The parser halves the diameter sample by sample, and the result keeps the input's unit label
  // of inches.
  MathParserWrapper parser(*this, QStringLiteral("DIAMETER/2"));
  parser.AssignInput(std::vector<QString>{QStringLiteral("DIAMETER")}, std::vector<DataChannelIdentifier>{diameter});
  std::shared_ptr<StorageDataChannel> radius = parser.execute_datachannel_evaluation(
      QStringLiteral("Calculated Radius"), QStringLiteral("RAD_") + GetCurveInfo(diameter).mnemonic,
      QStringLiteral("in"), QStringLiteral("Radius calculated from diameter"));
  // The radius is stored in the survey of the diameter it came from.
  int const surveyKey = diameter.logPassIdentifier.surveyKey;
  return StorageIdentifier(surveyKey, MoveStorageDataChannelToStorage(surveyKey, std::move(radius)));
}

std::optional<DataChannelIdentifier> CorevantisFrame::GenerateWallPenetrationDataChannel(
    int surveyKey, DataChannelIdentifier const& maxRadius, DataChannelIdentifier const& innerRadius,
    DataChannelIdentifier const& outerRadius)
{
  // A maximum radius whose channel cannot be found yields no penetration, and the caller then adds
  // no penetration curve.
  if (!GetDepthDataChannel(maxRadius).lock())
    return std::nullopt;
  // For example, IR 2.0, OR 2.25 and MAX_RAD 2.1 give 0.1 / 0.25 * 100 = 40. A maximum at OR gives
  // 100, and one below IR gives a negative value.
  MathParserWrapper parser(*this, QStringLiteral("(MAX_RAD - IR)/(OR - IR)*100"));
  // The maximum radius comes first: the pipe radii are resampled onto its depths.
  parser.AssignInput(std::vector<QString>{QStringLiteral("MAX_RAD"), QStringLiteral("OR"), QStringLiteral("IR")},
                     std::vector<DataChannelIdentifier>{maxRadius, outerRadius, innerRadius});
  std::shared_ptr<StorageDataChannel> penetration =
      parser.execute_datachannel_evaluation(QStringLiteral("Wall Penetration"), QStringLiteral("WPEN"),
                                            QStringLiteral("%"), QStringLiteral("Wall Penetration in percentage"));
  // A wall of no thickness (OR == IR) has no penetration: missing, never infinite.
  for (float& value : *penetration)
    if (!std::isfinite(value))
      value = kMissing;
  return StorageIdentifier(surveyKey, MoveStorageDataChannelToStorage(surveyKey, std::move(penetration)));
}

void CorevantisFrame::OnGeneratePipeWallDataView()
{
  // The lambda runs under RunGuarded, which receives this function's signature as its label.
  RunGuarded("void CorevantisFrame::OnGeneratePipeWallDataView()", [&] {
    std::optional<int> const survey = GetCurrentSurveyKey();
    if (!survey)
      return;
    std::list<CalculatedPipeComponent> const components =
        dataContainerWrapper.GetReadAccess().GetPipeStringData().FindInnerComponentsFromTop();
    if (components.empty())
    {
      QMessageBox::information(this, QString::fromLatin1(kPipeWallTitle),
                               QStringLiteral("No pipe data found. Add at least one pipe in the well details and "
                                              "try again"),
                               QMessageBox::Ok);
      return;
    }
    // Components whose diameters are missing even from their string: their
    // depths stay empty, and the user is told after the command.
    QStringList missing;
    // Each description is listed once, even when several components share it.
    for (CalculatedPipeComponent const& component : components)
      if ((!component.GetNonNullId().isValid() || !component.GetNonNullOd().isValid()) &&
          !missing.contains(component.description))
        missing << component.description;

    // The pipe radii are stored first because the penetration needs their identifiers.
    auto const [inner, outer] = GeneratePipeWallDataChannels(*survey, components);
    auto const [minimum, maximum] = GetRadiusDci();
    std::optional<DataChannelIdentifier> penetration;
    // Without a maximum radius there is nothing to compare, but the pipe radii are still shown.
    if (maximum)
      penetration = GenerateWallPenetrationDataChannel(*survey, *maximum, inner, outer);

    QString const view = CreateUserDataView(*survey, QStringLiteral("Pipe Wall Thickness (Radius)"));
    // An empty name means no track was made. The channels stay stored but are not displayed.
    if (view.isEmpty())
      return;
    auto setColour = [&](DataChannelIdentifier const& channel, QColor const& colour) {
      // The pen is read back and only its colour is changed, so the track's other pen settings
      // stay as they were.
      QPen pen = GetUserDataViewPen(*survey, view, channel);
      pen.setColor(colour);
      SetUserDataViewPen(*survey, view, channel, pen);
    };

    if (penetration)
    {
      AddDataChannelToUserDataView(view, *penetration, *survey);
      setColour(*penetration, Qt::yellow);
      // The penetration has a fixed scale of 0 to 100 percent, independent of the radius scale.
      SetUserDataViewScaleInterval(*survey, view, *penetration, Interval(0, 100));
    }
    AddDataChannelToUserDataView(view, inner, *survey);
    AddDataChannelToUserDataView(view, outer, *survey);

    FillAreaDefinition wall;
    wall.curve_a = inner;
    wall.curve_b = outer;
    wall.value = 0.0f;
    // The hatch fills between the inner and outer radius curves; the value of 0 is set along with
    // it.
    wall.method = ALWAYS_BETWEEN_A_AND_B;
    wall.pattern = Qt::DiagCrossPattern;
    wall.colour = QColor(Qt::darkCyan);
    SetAreaFillDefinitions(*survey, view, {wall});

    // One scale for all radii: from 0 to the largest pipe radius plus an inch,
    // rounded up. Values outside the displayed interval count only when none
    // lies inside it.
    double largest = -std::numeric_limits<double>::infinity();
    std::shared_ptr<BaseDepthDataChannel const> const innerChannel = GetDepthDataChannel(inner).lock();
    std::shared_ptr<BaseDepthDataChannel const> const outerChannel = GetDepthDataChannel(outer).lock();
    if (QPointer<ColumnWindow> const window = GetColumnWindow(*survey))
    {
      GenericInterval<Depth> const shown = window->GetTotalDisplayedInterval();
      for (auto const& channel : {innerChannel, outerChannel})
        if (channel)
          largest = std::max(largest, LargestInInterval(*channel, shown));
    }
    if (!std::isfinite(largest))
      for (auto const& channel : {innerChannel, outerChannel})
        if (channel)
          largest = std::max(largest, LargestOverall(*channel));
    // For example, a largest radius of 2.25 gives ceil(3.25) = 4, so the scale is 0 to 4. With no
    // finite radius at all, the scale is 0 to 1.
    Interval const scale = std::isfinite(largest) ? Interval(0, std::ceil(largest + 1.0)) : Interval(0, 1);
    SetUserDataViewScaleInterval(*survey, view, inner, scale);
    SetUserDataViewScaleInterval(*survey, view, outer, scale);
    setColour(inner, Qt::blue);
    setColour(outer, Qt::red);

    // The caliper curves are added only in pairs, and they use the pipe's scale so that both can
    // be read against the wall.
    if (minimum && maximum)
    {
      AddDataChannelToUserDataView(view, *minimum, *survey);
      SetUserDataViewScaleInterval(*survey, view, *minimum, scale);
      setColour(*minimum, Qt::cyan);
      AddDataChannelToUserDataView(view, *maximum, *survey);
      SetUserDataViewScaleInterval(*survey, view, *maximum, scale);
      setColour(*maximum, Qt::magenta);
    }

    // The user is told after the track is built, so the message does not stop the command.
    if (!missing.isEmpty())
      QMessageBox::information(this, QString::fromLatin1(kPipeWallTitle),
                               QStringLiteral("No inner or outer diameter for: ") + missing.join(QStringLiteral(", ")) +
                                   QStringLiteral(". Those depths are left empty."),
                               QMessageBox::Ok);
  });
}
