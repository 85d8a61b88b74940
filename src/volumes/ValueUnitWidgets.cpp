/*
 * Builds numeric readouts whose shown number is a stored value scaled by the factor of a unit
 * picked in a paired combo box. Each Unit fills its list from its map and selects the initial
 * unit. It then sends that unit's factor to its Value at once, or 1.0 if the name is absent, so
 * the label shows converted text before any user choice. ResultWidget lays out three such pairs in
 * a grid and passes SetResult and Clear on to the three values. A cleared value stays blank
 * through unit changes until SetValue is called again.
 */
#include "volumes/ValueUnitWidgets.h"

#include "model/core/Corevantis.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

QString ResultNumberText(double value, int precision)
{
  // NaN and both infinities give the fixed text instead of reaching the number formatter.
  if (!std::isfinite(value))
    return QStringLiteral("N/A");
  return Corevantis::DoubleToString(value, precision, false);
}

Value::Value(double value) : QLabel(nullptr), value_(value)
{
  UpdateText();
}

void Value::SetValue(double value)
{
  value_ = value;
  cleared_ = false;
  UpdateText();
}

void Value::Clear()
{
  value_ = std::numeric_limits<double>::quiet_NaN();
  cleared_ = true;
  UpdateText();
}

void Value::OnUnitChanged(double new_conversion_factor)
{
  factor_ = new_conversion_factor;
  UpdateText();
}

void Value::UpdateText()
{
  // cleared_ wins over the stored value, so a unit change after Clear leaves the label empty
  // rather than showing N/A for the stored NaN; otherwise the shown number is value times factor,
  // e.g. 2 with factor 1000 shows 2000 with two decimals.
  if (cleared_)
    clear();
  else
    setText(ResultNumberText(value_ * factor_, 2));
}

Unit::Unit(Value* value, UnitMap unitMap, QString const& initialUnit)
    : QComboBox(nullptr), unit_map_(std::move(unitMap))
{
  for (auto const& entry : unit_map_)
    addItem(entry.first);
  // The text is selected before the currentTextChanged connection exists, so this choice does not
  // go through OnUnitChanged; the explicit emit below sends the first factor instead.
  setCurrentText(initialUnit);
  connect(this, &QComboBox::currentTextChanged, this, &Unit::OnUnitChanged);
  connect(this, &Unit::UnitChanged_Signal, value, &Value::OnUnitChanged);
  auto const it = unit_map_.find(initialUnit);
  // An initial name missing from the map sends factor 1.0.
  emit UnitChanged_Signal(it != unit_map_.end() ? it->second : 1.0);
}

void Unit::OnUnitChanged(QString const& new_unit_str)
{
  auto const it = unit_map_.find(new_unit_str);
  // A name missing from the map sends nothing, so the value keeps its last factor.
  if (it != unit_map_.end())
    emit UnitChanged_Signal(it->second);
}

ResultWidget::ResultWidget(QString const& title, UnitMap const& pressureUnitMap, UnitMap const& volumeUnitMap)
{
  auto* outer = new QVBoxLayout(this);
  auto* group = new QGroupBox(title);
  outer->addWidget(group);
  auto* grid = new QGridLayout(group);

  test_volume_ = new Value(0.0);
  test_volume_unit_ = new Unit(test_volume_, volumeUnitMap, QStringLiteral("bbls"));
  delta_pressure_ = new Value(0.0);
  delta_pressure_unit_ = new Unit(delta_pressure_, pressureUnitMap, QStringLiteral("psi"));
  delta_volume_ = new Value(0.0);
  delta_volume_unit_ = new Unit(delta_volume_, volumeUnitMap, QStringLiteral("liter"));

  grid->addWidget(new QLabel(QStringLiteral("Test Volume")), 0, 0);
  grid->addWidget(test_volume_, 0, 1);
  grid->addWidget(test_volume_unit_, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Delta Pressure")), 1, 0);
  grid->addWidget(delta_pressure_, 1, 1);
  grid->addWidget(delta_pressure_unit_, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Delta Volume")), 2, 0);
  grid->addWidget(delta_volume_, 2, 1);
  grid->addWidget(delta_volume_unit_, 2, 2);
}

void ResultWidget::SetResult(double testVolume, double deltaPressure, double deltaVolume)
{
  test_volume_->SetValue(testVolume);
  delta_pressure_->SetValue(deltaPressure);
  delta_volume_->SetValue(deltaVolume);
}

void ResultWidget::Clear()
{
  test_volume_->Clear();
  delta_pressure_->Clear();
  delta_volume_->Clear();
}
