#pragma once

#include <QComboBox>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <map>

// Units of a quantity: name -> how many of that unit make one base unit.
using UnitMap = std::map<QString, double>;

// The text of a calculated number with `precision` decimals in the settings
// number format; "N/A" for a number that is not finite, which no result shows.
QString ResultNumberText(double value, int precision);

// A label that shows a stored value (base unit) times the factor of the shown
// unit, with 2 decimals in the settings number format ("N/A" for a value that
// is not finite).
class Value : public QLabel
{
  Q_OBJECT
public:
  explicit Value(double value);

  void SetValue(double value);
  double GetValue() const { return value_; }
  // No value: the label is empty until the next SetValue, whatever the unit.
  void Clear();

public slots:
  void OnUnitChanged(double new_conversion_factor);

private:
  void UpdateText();

  double value_ = 0.0;
  double factor_ = 1.0;
  bool cleared_ = false;
};

// A combo box of unit names that tells its value the factor of the chosen unit.
class Unit : public QComboBox
{
  Q_OBJECT
public:
  Unit(Value* value, UnitMap unitMap, QString const& initialUnit);

signals:
  void UnitChanged_Signal(double new_conversion_factor);

public slots:
  void OnUnitChanged(QString const& new_unit_str);

private:
  UnitMap unit_map_;
};

// A titled panel of three value/unit rows: test volume, pressure change and
// volume change.
class ResultWidget : public QWidget
{
  Q_OBJECT
public:
  ResultWidget(QString const& title, UnitMap const& pressureUnitMap, UnitMap const& volumeUnitMap);

  // Test volume and volume change in cubic metres, pressure change in bar.
  void SetResult(double testVolume, double deltaPressure, double deltaVolume);
  // Empties all three values.
  void Clear();

  Value* GetTestVolumeValue() const { return test_volume_; }
  Value* GetDeltaPressureValue() const { return delta_pressure_; }
  Value* GetDeltaVolumeValue() const { return delta_volume_; }
  Unit* GetTestVolumeUnit() const { return test_volume_unit_; }
  Unit* GetDeltaPressureUnit() const { return delta_pressure_unit_; }
  Unit* GetDeltaVolumeUnit() const { return delta_volume_unit_; }

private:
  Value* test_volume_ = nullptr;
  Value* delta_pressure_ = nullptr;
  Value* delta_volume_ = nullptr;
  Unit* test_volume_unit_ = nullptr;
  Unit* delta_pressure_unit_ = nullptr;
  Unit* delta_volume_unit_ = nullptr;
};
