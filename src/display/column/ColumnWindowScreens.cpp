// Screens of the column window: saving the current layout under a name and
// applying a stored one.
#include "display/column/ColumnWindow.h"

#include "display/column/BaseCombinedViewWidget.h"
#include "display/column/ScrollAreaWrapper.h"

#include <QSplitter>

#include <set>
#include <tuple>

namespace {

// What the project file keeps of the track layout: the tracks in splitter
// order, which of them are hidden, their widths, and the current screen.
auto KeptLayout(ScrollAreaWrapper* wrapper, ScreensMap const& screens)
{
  QList<BaseCombinedViewWidget*> frames;
  QList<bool> hidden;
  QList<int> sizes;
  if (wrapper && wrapper->GetSplitter())
  {
    sizes = wrapper->GetSplitter()->sizes();
    for (int i = 0; i < wrapper->GetSplitterCount(); ++i)
    {
      BaseCombinedViewWidget* frame = wrapper->GetSplitterWidget(i);
      frames.append(frame);
      hidden.append(frame && frame->isHidden());
    }
  }
  return std::make_tuple(frames, hidden, sizes, screens.GetCurrentScreenName());
}

}  // namespace

// A screen saved or applied again as it is changes nothing to save: only a
// change marks the project (SavedStateChanged_Signal).
void ColumnWindow::SaveScreen(QString const& name)
{
  auto screen = std::make_shared<ScreenEntries>();
  ScrollAreaWrapper* wrapper = GetScrollAreaWrapper();
  if (wrapper && wrapper->GetSplitter())
  {
    QList<int> const sizes = wrapper->GetSplitter()->sizes();
    for (int i = 0; i < wrapper->GetSplitterCount(); ++i)
      if (BaseCombinedViewWidget* frame = wrapper->GetSplitterWidget(i))
        screen->append({frame->GetBaseViewWidgetName(), frame->isHidden() ? 0 : sizes.value(i)});
  }
  ScreensRecord const& stored = screens_map_.GetScreens();
  auto const found = stored.find(name);
  bool const same = found != stored.end() && found->second && *found->second == *screen &&
                    screens_map_.GetCurrentScreenName() == name;
  screens_map_.AddScreen(name, screen);
  screens_map_.SetCurrentScreenName(name);
  if (!same)
    emit SavedStateChanged_Signal();
}

void ColumnWindow::RestoreScreen(QString const& name)
{
  std::shared_ptr<ScreenEntries> const screen = screens_map_.GetScreen(name);
  ScrollAreaWrapper* wrapper = GetScrollAreaWrapper();
  if (!wrapper || !wrapper->GetSplitter() || !screen)
    return;
  auto const before = KeptLayout(wrapper, screens_map_);
  // Each entry takes the first track of its name not yet placed, so tracks of
  // one name in different kinds are all placed, in their current order.
  std::vector<BaseCombinedViewWidget*> placed;
  std::vector<int> widths;
  std::set<BaseCombinedViewWidget*> taken;
  for (auto const& [track, width] : *screen)
  {
    for (int i = 0; i < wrapper->GetSplitterCount(); ++i)
    {
      BaseCombinedViewWidget* frame = wrapper->GetSplitterWidget(i);
      if (frame && !taken.count(frame) && frame->GetBaseViewWidgetName() == track)
      {
        taken.insert(frame);
        placed.push_back(frame);
        widths.push_back(width);
        break;
      }
    }
  }
  for (std::size_t i = placed.size(); i-- > 0;)
    wrapper->InsertSplitterWidget(0, placed[i]);
  // Each width goes to the track of its name; the others keep theirs.
  QList<int> sizes = wrapper->GetSplitter()->sizes();
  for (std::size_t i = 0; i < placed.size(); ++i)
  {
    placed[i]->setHidden(widths[i] == 0);
    if (static_cast<qsizetype>(i) < sizes.size())
      sizes[static_cast<qsizetype>(i)] = widths[i];
  }
  wrapper->SetSplitterSizes(sizes);
  screens_map_.SetCurrentScreenName(name);
  if (KeptLayout(wrapper, screens_map_) != before)
    emit SavedStateChanged_Signal();
}

std::size_t ColumnWindow::DeleteScreen(QString const& name)
{
  std::size_t const deleted = screens_map_.DeleteScreen(name);
  if (deleted > 0)
    emit SavedStateChanged_Signal();
  return deleted;
}

std::pair<QList<QString>, QString> ColumnWindow::GetScreenNames() const
{
  return {screens_map_.GetScreenNames(), screens_map_.GetCurrentScreenName()};
}
