#pragma once

#include "model/core/Depth.h"

#include <optional>

class DataChannelIdentifier;
class DataFacade;
class LogPassIdentifier;
class QWidget;

// The commands of the data browser's pass and channel nodes that open the
// channel tools. Each reads and writes only through the data facade; a node's
// slot calls one of these with its identifiers. Dialogs and message boxes are
// made with the given parent (may be null). A pass or channel that no longer
// exists makes a command do nothing.
namespace ChannelCommands {

// Pen, LAS header, shift and stretch of a depth log pass. On OK writes the
// properties, the stretch and the shift, and recomputes the depth intervals.
// Returns whether the dialog was accepted.
bool ShowDepthLogPassProperties(DataFacade& facade, LogPassIdentifier const& pass, QWidget* parent);

// Pen, LAS header and recording depth of a time log. On OK writes the
// properties; only a changed depth is written, followed by recomputing the
// depth intervals. Returns whether the dialog was accepted.
bool ShowTimeLogProperties(DataFacade& facade, LogPassIdentifier const& timeLog, QWidget* parent);

// Asks for the filter length in the settings depth unit; gives it in metres,
// nothing on Cancel.
std::optional<Depth> AskFilterLength(QWidget* parent);

// Moving average of the channel (a pass channel or a storage channel) over
// `length`, stored as a new storage channel of its survey. Returns the new
// storage key, -1 when nothing was stored (a failure shows its text in a box).
int FilterDataChannel(DataFacade& facade, DataChannelIdentifier const& channel, Depth const& length,
                      QWidget* parent);

// The derivative of the channel by the settings depth unit, stored as a new
// storage channel whose unit is divided by that unit. Returns the new storage
// key, -1 when nothing was stored (a failure shows its text in a box).
int DifferentiateDataChannel(DataFacade& facade, DataChannelIdentifier const& channel, QWidget* parent);

// Runs the channel maths dialog opened on the channel. Returns the stored
// result's storage key, -1 on Cancel.
int RunMathOperation(DataFacade& facade, DataChannelIdentifier const& channel, QWidget* parent);

// The value table of a depth-indexed channel (pass or storage channel).
void ShowDepthDataChannelValues(DataFacade& facade, DataChannelIdentifier const& channel, QWidget* parent);

// The value table of a time-log channel.
void ShowTimeDataChannelValues(DataFacade& facade, DataChannelIdentifier const& channel, QWidget* parent);

// Values, shift and stretch and curve row of a storage channel. On OK writes
// the shift and stretch, then the curve row. Returns whether it was accepted.
bool ShowStorageDataChannelProperties(DataFacade& facade, int surveyKey, int storageKey, QWidget* parent);

}  // namespace ChannelCommands
