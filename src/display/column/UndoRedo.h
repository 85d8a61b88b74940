#pragma once

#include "model/core/DisableToken.h"
#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"

#include <QObject>

#include <memory>
#include <vector>

class BaseCommand;
class ColumnWindow;
class DataChannelIdentifier;

// The history of view changes of one column window: vertical zooms, depth shifts
// and stretches, each recorded after the column window has made the change.
// Recording pauses while any copy of the history's disable token besides its own
// is alive (a loading job holds one); undo, redo and the lists are not affected.
class UndoRedo : public QObject
{
  Q_OBJECT

public:
  explicit UndoRedo(ColumnWindow* columnWindow);

  void InsertVerticalZoomCommand(ColumnWindow* columnWindow, GenericInterval<Depth> const& oldInterval,
                                 GenericInterval<Depth> const& newInterval);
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
