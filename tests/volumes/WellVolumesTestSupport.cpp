/*
 * Test helpers for the well volume tests. ScopedUnits swaps the depth unit and separator on the
 * settings singleton and puts them back when destroyed. MakeWell builds a tubing-in-casing well
 * with a packer, an optional sleeve and a survey, as WellOptions selects. CountPixels counts the
 * pixels of one colour in a widget's grab. OnNextModal and MessageBoxCloser act only from timers,
 * so they do nothing until the event loop runs.
 */
#include "WellVolumesTestSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <memory>

namespace voltest {

// The initializers read the current settings before the body overwrites them, which is what lets
// the destructor restore the caller's values.
ScopedUnits::ScopedUnits(bool metric, Separator_Selection separator)
  : metric_(SettingsSingleton::Instance()->IsMetricDepth()),
    separator_(SettingsSingleton::Instance()->GetSeparatorSelection())
{
  SettingsSingleton::Instance()->SetMetricDepth(metric);
  SettingsSingleton::Instance()->SetSeparatorSelection(separator);
}

ScopedUnits::~ScopedUnits()
{
  SettingsSingleton::Instance()->SetMetricDepth(metric_);
  SettingsSingleton::Instance()->SetSeparatorSelection(separator_);
}

Well MakeWell(WellOptions const& options)
{
  Well well;
  std::vector<PipeString> strings;
  if (options.tubing)
  {
    // Clearing tubingId or tubingOd keeps the tubing joint but gives that diameter INVALID_VALUE.
    Diameter const id = options.tubingId ? Diameter(2.992) : Diameter(Diameter::INVALID_VALUE);
    Diameter const od = options.tubingOd ? Diameter(3.5) : Diameter(Diameter::INVALID_VALUE);
    // One joint 2000 long, set at 2000, so it spans 0 to 2000; the flag is true here and false for
    // the casing.
    strings.emplace_back(QStringLiteral("Tubing"), Depth(2000.0), true,
                         std::vector<PipeComponent>{PipeComponent(od, id, 9.3f, Length(2000.0),
                                                                  QStringLiteral("Tubing joint"))});
  }
  // The casing length is bottom minus top, so casingTop 500 with the default bottom gives one
  // 2000-long joint set at 2500.
  strings.emplace_back(
      QStringLiteral("Casing"), Depth(options.casingBottom), false,
      std::vector<PipeComponent>{PipeComponent(Diameter(7.0), Diameter(6.276), 26.0f,
                                               Length(options.casingBottom - options.casingTop),
                                               QStringLiteral("Casing joint"))});
  well.strings.SetPipeStringVector(strings);
  if (options.packer)
    well.components.append(WellComponent(GenericInterval<Depth>(Depth(1950.0), Depth(1951.0)),
                                         QStringLiteral("Production packer"), WellComponentType::ProductionPacker));
  // The sleeve takes a one-unit interval from its depth, e.g. 1800 gives 1800 to 1801.
  if (options.sleeve)
    well.components.append(WellComponent(GenericInterval<Depth>(Depth(*options.sleeve), Depth(*options.sleeve + 1.0)),
                                         QStringLiteral("Sliding sleeve"), WellComponentType::Sleeve));
  // Two stations at 0 and 3000 with both angles zero.
  well.survey = DirectionalSurveyData(
      {DirectionalSurveyItem(Depth(0.0), 0.0f, 0.0f), DirectionalSurveyItem(Depth(3000.0), 0.0f, 0.0f)},
      DirectionalSurveyTieInData{});
  return well;
}

int CountPixels(QWidget& widget, QColor const& color)
{
  // RGB32 makes each scanline an array of QRgb words, as the loop below reads them.
  QImage const image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QRgb const wanted = color.rgb();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
  {
    // Only the low 24 bits are compared, so alpha is ignored, but colour must match exactly.
    auto const* line = reinterpret_cast<QRgb const*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] & 0xFFFFFF) == (wanted & 0xFFFFFF))
        ++count;
  }
  return count;
}

namespace {

// Shared by the chain of timer callbacks, so the try count survives each re-post.
struct PollState
{
  int tries = 0;
  std::function<void(QWidget*)> action;
};

void Poll(std::shared_ptr<PollState> const& state)
{
  QWidget* modal = QApplication::activeModalWidget();
  // After 300 tries of at least 10 ms each (about 3 s), the action runs with null instead of
  // waiting forever.
  if (modal || ++state->tries > 300)
  {
    state->action(modal);
    return;
  }
  // The lambda holds the shared_ptr, keeping the state alive until the chain ends.
  QTimer::singleShot(10, [state] { Poll(state); });
}

}  // namespace

void OnNextModal(std::function<void(QWidget*)> action)
{
  auto state = std::make_shared<PollState>();
  state->action = std::move(action);
  // The first check is posted to the event loop, so the caller can open the modal afterwards; a
  // blocking exec runs its own loop, in which the poll fires.
  QTimer::singleShot(0, [state] { Poll(state); });
}

MessageBoxCloser::MessageBoxCloser()
{
  // Every 5 ms the active modal widget is checked; anything that is not a QMessageBox is left
  // alone.
  timer_.setInterval(5);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
      return;
    // Recorded before done(), because done() closes the box.
    boxes_.append({box->windowTitle(), box->text()});
    box->done(QMessageBox::Ok);
  });
  timer_.start();
}

}  // namespace voltest
