/*
 * Places a pipe component at depth and derives its volumes from the entered or nominal diameters.
 * Until placed, top is +infinity and bottom -infinity; each depth setter recomputes length as
 * bottom minus top. Volumes are length in metres times the cross-section of the own diameter, or
 * of the nominal one when the own is null, with a note naming the substitution; when both are null
 * the calculation throws.
 */
#include "well/CalculatedPipeComponent.h"

#include <limits>
#include <stdexcept>

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();
}

// Top above bottom makes operator== false for every depth: with top +infinity, top <= d never
// holds.
CalculatedPipeComponent::CalculatedPipeComponent() : top_(kInfinity), bottom_(-kInfinity) {}

CalculatedPipeComponent::CalculatedPipeComponent(PipeComponent const& component,
                                                 Diameter const& nominalId,
                                                 Diameter const& nominalOd)
  : PipeComponent(component), nominal_id_(nominalId), nominal_od_(nominalOd), top_(kInfinity),
    bottom_(-kInfinity)
{
}

Diameter CalculatedPipeComponent::GetNonNullId() const
{
  return id.isValid() ? id : nominal_id_;
}

Diameter CalculatedPipeComponent::GetNonNullOd() const
{
  return od.isValid() ? od : nominal_od_;
}

GenericInterval<Depth> CalculatedPipeComponent::GetDepth() const
{
  return GenericInterval<Depth>(top_, bottom_);
}

void CalculatedPipeComponent::SetDepth(GenericInterval<Depth> const& depth)
{
  top_ = depth.top;
  bottom_ = depth.bottom;
  // Top 1200 m and bottom 1209.45 m give length 9.45 m; setting only one end of an unplaced
  // component leaves the length infinite until the other end is set.
  length = Length(bottom_.GetValue_metric() - top_.GetValue_metric());
}

void CalculatedPipeComponent::SetMinDepth(Depth const& top)
{
  top_ = top;
  length = Length(bottom_.GetValue_metric() - top_.GetValue_metric());
}

void CalculatedPipeComponent::SetMaxDepth(Depth const& bottom)
{
  bottom_ = bottom;
  length = Length(bottom_.GetValue_metric() - top_.GetValue_metric());
}

// Both ends are inclusive, so a depth exactly on the joint of two adjacent components matches
// both.
bool operator==(CalculatedPipeComponent const& component, Depth const& depth)
{
  double const d = depth.GetValue_metric();
  return component.GetMinDepth().GetValue_metric() <= d
         && d <= component.GetMaxDepth().GetValue_metric();
}

namespace {

// "ID not available for component "J" w/ Length: 9.450m. Substituted with ID = 2.992."
std::string SubstitutionNote(char const* which, QString const& description, double placedLength,
                             Diameter const& nominal)
{
  // The length in the note is the placed one, bottom minus top, written in the settings unit with
  // three decimals; the nominal diameter is always written in inches.
  QString const note = QStringLiteral("%1 not available for component \"%2\" w/ Length: %3%4. Substituted with %1 = %5.")
                         .arg(QString::fromLatin1(which), description,
                              Length(placedLength).GetString_settings_unit(3, false),
                              Length::GetSettingsDepthUnit(), nominal.GetString_inch(3, false));
  return note.toStdString();
}

}  // namespace

CalculatedPipeComponent::VolumeResult CalculatedPipeComponent::CalculateVolume(Depth const& length) const
{
  Diameter const diameter = GetNonNullId();
  if (!diameter.isValid())
    throw std::invalid_argument(
      (QStringLiteral("Error: Null-value in volume calculation of following component: ") + description)
        .toStdString());
  VolumeResult result;
  // Example: 10 m of pipe whose ID has a cross-section of 0.005 m² holds 0.05 m³.
  result.volume = Volume(length.GetValue_metric() * diameter.GetCrossSection().GetM2());
  // The note depends on the own ID alone, so it is set exactly when the nominal ID stood in, and
  // it reports the placed length even when another length was passed in.
  if (!id.isValid())
    result.note = SubstitutionNote("ID", description, bottom_.GetValue_metric() - top_.GetValue_metric(),
                                   nominal_id_);
  return result;
}

CalculatedPipeComponent::VolumeResult CalculatedPipeComponent::CalculateVolume() const
{
  // The own length is wrapped as a Depth so the same formula and null checks apply.
  return CalculateVolume(Depth(length.GetValue_metric()));
}

CalculatedPipeComponent::VolumeResult
CalculatedPipeComponent::CalculatePluggedDisplacement(Depth const& length) const
{
  // The OD is used because a pipe closed at its end displaces its whole outer cross-section.
  Diameter const diameter = GetNonNullOd();
  if (!diameter.isValid())
    throw std::invalid_argument(
      (QStringLiteral("Error: Null-value in displacement calculation of following component: ") + description)
        .toStdString());
  VolumeResult result;
  result.volume = Volume(length.GetValue_metric() * diameter.GetCrossSection().GetM2());
  if (!od.isValid())
    result.note = SubstitutionNote("OD", description, bottom_.GetValue_metric() - top_.GetValue_metric(),
                                   nominal_od_);
  return result;
}

CalculatedPipeComponent::VolumeResult CalculatedPipeComponent::CalculatePluggedDisplacement() const
{
  return CalculatePluggedDisplacement(Depth(length.GetValue_metric()));
}
