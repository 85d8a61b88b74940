#pragma once

#include "model/core/Diameter.h"

#include <QLocale>
#include <QString>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class MFC_CrossSection;
class QDoubleValidator;
class QLineEdit;

// The caliper track's cross-section window: the plot of the fingers at the
// cursor, the nominal pipe diameters (which the project saves) and the scale of
// the plot. The track relays its cursor notifications through
// UpdateCrossSection_Signal.
class MFC_CrossSectionWindow : public QWidget
{
  Q_OBJECT

public:
  // Parentless and hidden; titled title + "   - Cross Section". The scale
  // radius (inches) is also the one "Reset Scale" returns to.
  MFC_CrossSectionWindow(QString const& title, std::shared_ptr<std::vector<float>> valuesAtCursor,
                         float scaleRadius);

  // Writes both fields in the settings number format and applies them.
  void SetDiameters(double id, double od);
  // (ID, OD) as the fields read, each in single precision; 0 for a field that
  // holds no number. A field that still shows the diameter it was given
  // (rounded to three decimals) gives that diameter exactly.
  std::pair<double, double> GetDiameters() const;
  // The plot's current scale radius (inches).
  float GetScaleRadius() const;

public slots:
  void ApplyNominalDiameters();
  // The scale field holds a diameter; a positive one sets the plot's scale
  // radius to half of it, anything else is refused and the field shows the
  // current scale again.
  void OnSetScaleRadius();
  void OnResetScale();
  // Rewrites the three fields in the new number format.
  void OnSeparatorChanged();

signals:
  void UpdateCrossSection_Signal(float bearing, QString const& text, Diameter const& id, Diameter const& od);
  // The user changed what GetDiameters returns (what the project file keeps)
  // by editing a diameter field; SetDiameters does not report.
  void NominalDiametersChanged_Signal();

private:
  void InstallValidator();
  void ReportDiametersChange();
  void WriteScaleField(float scaleRadius);
  // Shows a diameter at three decimals, keeping the value behind the text.
  static void ShowDiameter(QLineEdit* field, double value);
  // The value given to the field while it shows it, else its text read in the
  // format the fields are written in.
  double FieldValue(QLineEdit const* field, bool* ok = nullptr) const;

  MFC_CrossSection* crossSection_ = nullptr;
  QLineEdit* idField_ = nullptr;
  QLineEdit* odField_ = nullptr;
  QLineEdit* scaleField_ = nullptr;
  QLocale fieldLocale_;
  float defaultScaleRadius_;
  QDoubleValidator* validator_ = nullptr;
  // The diameters as last set or reported.
  std::pair<double, double> reportedDiameters_;
};
