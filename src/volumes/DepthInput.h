#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"
#include "model/core/ShownLimits.h"

#include <QLineEdit>

#include <optional>

// A line edit for one measured depth in the user's depth unit, limited to an
// interval and coloured green or pink by whether its text is acceptable.
class DepthInput : public QLineEdit
{
  Q_OBJECT

public:
  explicit DepthInput(QWidget* parent = nullptr);

  // Decimals of the depth shown, and of the interval's ends as they are checked.
  static constexpr int DECIMALS = 2;

  // Accepts numbers in the settings number format within the interval as it
  // is shown in the user's depth unit with DECIMALS decimals; a depth typed as
  // an end is shown is that end.
  void SetValidator(GenericInterval<Depth> const& interval);
  void SetDepth(Depth const& depth);
  // The current depth in metres; nothing before the first SetDepth, and
  // nothing while the text is not an acceptable depth (a refused text never
  // leaves the last accepted depth in its place).
  std::optional<Depth> GetDepth() const;

public slots:
  // Takes the text as the current depth when it is acceptable.
  void OnNewValue();

private:
  bool TextIsAcceptable() const;

  std::optional<Depth> depth_;
  std::optional<ShownDepthLimits> limits_;
};
