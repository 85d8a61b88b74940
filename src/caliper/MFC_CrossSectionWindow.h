#pragma once

#include "model/core/Diameter.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

// The caliper track's cross-section window as the track sees it: it keeps the
// nominal diameters (the project saves them) and relays the cursor signal. It
// draws nothing; the cross-section plot takes its place later.
class MFC_CrossSectionWindow : public QWidget
{
  Q_OBJECT

public:
  // Parentless and hidden; titled title + "   - Cross Section".
  MFC_CrossSectionWindow(QString const& title, std::shared_ptr<std::vector<float>> valuesAtCursor,
                         float scaleRadius);

  // Nominal (ID, OD), each in single precision; (3.958, 4.5) at first.
  void SetDiameters(double id, double od);
  std::pair<double, double> GetDiameters() const;
  float GetScaleRadius() const { return scaleRadius_; }

public slots:
  void OnSeparatorChanged() {}

signals:
  void UpdateCrossSection_Signal(float bearing, QString const& text, Diameter const& id, Diameter const& od);

private:
  std::shared_ptr<std::vector<float>> valuesAtCursor_;
  float scaleRadius_;
  float id_ = 3.958f;
  float od_ = 4.5f;
};
