#pragma once

#include "model/core/Depth.h"
#include "model/core/Diameter.h"
#include "model/core/GenericInterval.h"
#include "model/core/Volume.h"
#include "well/PipeComponent.h"

#include <string>

// A pipe component placed at depth inside its string. It keeps the string's
// nominal diameters, which stand in for its own diameters when those are null.
// Every depth setter keeps length == bottom - top.
class CalculatedPipeComponent : public PipeComponent
{
public:
  // A volume with the note that says which nominal diameter stood in for a
  // missing own one (UTF-8; empty when the own diameter was used).
  struct VolumeResult
  {
    Volume volume;
    std::string note;
  };

  // Null diameters, no length, not placed: top +infinity, bottom -infinity.
  CalculatedPipeComponent();
  // Copies the entered fields; not yet placed. Note the order: ID before OD.
  CalculatedPipeComponent(PipeComponent const& component, Diameter const& nominalId,
                          Diameter const& nominalOd);

  // The own diameter when it is not null, else the nominal one (possibly null too).
  Diameter GetNonNullId() const;
  Diameter GetNonNullOd() const;

  GenericInterval<Depth> GetDepth() const;
  void SetDepth(GenericInterval<Depth> const& depth);
  Depth GetMinDepth() const { return top_; }
  Depth GetMaxDepth() const { return bottom_; }
  void SetMinDepth(Depth const& top);
  void SetMaxDepth(Depth const& bottom);

  // Inner volume of the given length (metres) of this component, or of its own
  // length. Throws std::invalid_argument when neither the own nor the nominal
  // ID exists.
  VolumeResult CalculateVolume(Depth const& length) const;
  VolumeResult CalculateVolume() const;
  // Volume displaced by the given length when closed at its end (by the OD).
  // Throws std::invalid_argument when neither the own nor the nominal OD exists.
  VolumeResult CalculatePluggedDisplacement(Depth const& length) const;
  VolumeResult CalculatePluggedDisplacement() const;

private:
  friend class PipeString;

  Diameter nominal_id_;
  Diameter nominal_od_;
  Depth top_;
  Depth bottom_;
};

// True when top <= depth <= bottom.
bool operator==(CalculatedPipeComponent const& component, Depth const& depth);
