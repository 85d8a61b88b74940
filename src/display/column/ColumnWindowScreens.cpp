// Screens of the column window: saving the current layout under a name and
// applying a stored one.
#include "display/column/ColumnWindow.h"

#include "display/column/BaseCombinedViewWidget.h"
#include "display/column/ScrollAreaWrapper.h"

#include <QSplitter>

#include <set>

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
  screens_map_.AddScreen(name, screen);
  screens_map_.SetCurrentScreenName(name);
  emit SavedStateChanged_Signal();
}

void ColumnWindow::RestoreScreen(QString const& name)
{
  std::shared_ptr<ScreenEntries> const screen = screens_map_.GetScreen(name);
  ScrollAreaWrapper* wrapper = GetScrollAreaWrapper();
  if (!wrapper || !wrapper->GetSplitter() || !screen)
    return;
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
