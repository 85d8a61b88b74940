#pragma once

#include "model/core/SettingsSingleton.h"
#include "survey/DirectionalSurveyData.h"
#include "well/PipeStringData.h"
#include "well/WellComponent.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace voltest {

// Sets the depth unit and the number format for the scope and restores them.
class ScopedUnits
{
public:
  ScopedUnits(bool metric, Separator_Selection separator);
  ~ScopedUnits();

private:
  bool metric_;
  Separator_Selection separator_;
};

// The reference well: tubing 0-2000 m (ID 2.992 in, OD 3.5 in) in casing
// 0-2500 m (ID 6.276 in, OD 7 in), a production packer at 1950 m and a
// vertical survey to 3000 m. The options change one thing each.
struct WellOptions
{
  bool tubing = true;
  bool tubingId = true;
  bool tubingOd = true;
  double casingTop = 0.0;
  double casingBottom = 2500.0;
  bool packer = true;
  std::optional<double> sleeve;
};

struct Well
{
  PipeStringData strings;
  QList<WellComponent> components;
  DirectionalSurveyData survey;
};

Well MakeWell(WellOptions const& options = {});

// Pixels of the widget's picture with exactly that colour.
int CountPixels(QWidget& widget, QColor const& color);

// Runs the action once the next modal widget is up (or after a few tries
// without one): the action receives the modal widget, or null.
void OnNextModal(std::function<void(QWidget*)> action);

// Closes every message box that comes up while it lives and records its
// title and text, in order.
class MessageBoxCloser
{
public:
  struct Box
  {
    QString title;
    QString text;
  };
  MessageBoxCloser();
  QList<Box> const& Boxes() const { return boxes_; }
  QStringList Titles() const
  {
    QStringList titles;
    for (Box const& box : boxes_)
      titles.append(box.title);
    return titles;
  }

private:
  QTimer timer_;
  QList<Box> boxes_;
};

}  // namespace voltest
