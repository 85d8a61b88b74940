#pragma once

#include "model/core/DisableToken.h"
#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class BaseCommand;
class ColumnWindow;
class DataChannelIdentifier;
class Interval;

// The history of view changes of one column window: vertical zooms, channel
// scale changes, depth shifts and stretches, each recorded after the column
// window has made the change.
// Recording pauses while any copy of the history's disable token besides its own
// is alive (a loading job holds one); undo, redo and the lists are not affected.
class UndoRedo : public QObject
{
  Q_OBJECT

public:
  explicit UndoRedo(ColumnWindow* columnWindow);

  void InsertVerticalZoomCommand(ColumnWindow* columnWindow, GenericInterval<Depth> const& oldInterval,
                                 GenericInterval<Depth> const& newInterval);
  // A channel's scale change in the named track; with a kind (the view's object
  // name) only a track of that kind is found again.
  void InsertHorizontalZoomCommand(ColumnWindow* columnWindow, QString const& viewName,
                                   DataChannelIdentifier const& channel, Interval const& oldScale,
                                   Interval const& newScale, QString const& viewKind = QString());
  void InsertShiftCommand(ColumnWindow* columnWindow, DataChannelIdentifier const& channel, Depth const& shift);
  void InsertStretchCommand(ColumnWindow* columnWindow, DataChannelIdentifier const& channel, Depth const& from,
                            Depth const& to, Depth const& anchor);

  // Appends a command, forgets everything that could be redone.
  void InsertCommand(std::shared_ptr<BaseCommand>& command);

  // The commands recorded between StartBatch and StopBatch become one undo step.
  // A batch opens only while recording is on; StopBatch always closes the open
  // batch and records it only while recording is on.
  void StartBatch();
  void StopBatch();

  void Undo();
  void Redo();
  void BatchUndo(int count);
  void BatchRedo(int count);

  bool UndoAvailable() const { return !undo_list_.empty(); }
  bool RedoAvailable() const { return !redo_list_.empty(); }

  DisableToken GetDisableToken() const { return disable_token_; }
  void UpdateButtons();

signals:
  void UpdateUndoRedoStatus_Signal(bool undoAvailable, bool redoAvailable);

private:
  bool IsRecordingSuspended() const { return disable_token_.IsDisabled(); }

  DisableToken disable_token_;
  int batch_start_ = 0;
  bool batch_open_ = false;
  std::vector<std::shared_ptr<BaseCommand>> undo_list_;
  std::vector<std::shared_ptr<BaseCommand>> redo_list_;
};
