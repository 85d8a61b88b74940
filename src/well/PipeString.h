#pragma once

#include "model/core/Depth.h"
#include "model/core/Diameter.h"
#include "model/core/GenericInterval.h"
#include "well/CalculatedPipeComponent.h"
#include "well/PipeComponent.h"

#include <QString>

#include <utility>
#include <vector>

// A casing, liner or tubing string: its components stacked upward from the set
// depth (where the last one ends), top first and contiguous, with the nominal
// diameters that stand in for missing ones. Only the outer cement can change
// after construction.
class PipeString
{
public:
  // Smallest and largest value; (+infinity, -infinity) without components.
  using DiameterInterval = std::pair<Diameter, Diameter>;

  struct OuterCementData
  {
    QString description;
    Depth top;
    Depth bottom;
  };

  // Places the components (top first) so that the last one ends at setDepth.
  PipeString(QString const& name, Depth const& setDepth, bool isTubing,
             std::vector<PipeComponent> const& components);

  QString GetName() const { return name_; }
  Depth GetSetDepth() const { return set_depth_; }
  bool GetIsTubing() const { return is_tubing_; }
  Diameter GetNominalOD() const { return nominal_od_; }
  Diameter GetNominalID() const { return nominal_id_; }
  // Ranges of the effective (non-null) diameters of the components.
  DiameterInterval const& GetODinterval() const { return od_interval_; }
  DiameterInterval const& GetIDinterval() const { return id_interval_; }
  // (top of the first component, bottom of the last).
  GenericInterval<Depth> const& GetDepthInterval() const { return depth_interval_; }

  int size() const { return static_cast<int>(components_.size()); }
  // Null when index is not below size().
  CalculatedPipeComponent const* GetComponent(unsigned int index) const;
  std::vector<CalculatedPipeComponent> GetPipeComponentVector() const { return components_; }

  // The first component from the top with top <= depth <= bottom (the upper one
  // at a joint); end() of the components when there is none.
  std::vector<CalculatedPipeComponent>::const_iterator FindPipeComponentIterator(Depth const& depth) const;
  std::vector<CalculatedPipeComponent>::const_iterator ComponentsEnd() const { return components_.end(); }
  // That component, or null.
  CalculatedPipeComponent const* FindComponentAtDepth(Depth const& depth) const;
  // Its index, or -1.
  int FindComponentIndexAtDepth(Depth const& depth) const;

  // True when the depth lies in the string's depth interval, ends included.
  bool operator==(Depth const& depth) const;

  bool ContainsOuterCementData() const { return !cement_description_.isEmpty(); }
  // Note the order: bottom first, then top.
  void SetOuterCementData(Depth const& bottom, Depth const& top, QString const& description);
  OuterCementData GetOuterCementData() const;

private:
  // Each nominal diameter is that of the longest component that has one (the
  // uppermost among equally long ones); a missing one is estimated from the other.
  void FindNominalDiameters(std::vector<PipeComponent> const& components);

  std::vector<CalculatedPipeComponent> components_;
  QString name_;
  Depth set_depth_;
  bool is_tubing_ = false;
  QString cement_description_;
  Depth cement_top_;
  Depth cement_bottom_;
  Diameter nominal_od_;
  Diameter nominal_id_;
  DiameterInterval od_interval_;
  DiameterInterval id_interval_;
  GenericInterval<Depth> depth_interval_;

  friend bool operator==(PipeString const& a, PipeString const& b);
};

// Same set depth, name, tubing flag, entered component fields in the same order
// and outer cement.
bool operator==(PipeString const& a, PipeString const& b);
inline bool operator!=(PipeString const& a, PipeString const& b) { return !(a == b); }
