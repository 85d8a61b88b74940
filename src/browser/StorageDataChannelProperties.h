#pragma once

#include "browser/DepthDataChannelProperties.h"
#include "model/core/Depth.h"
#include "model/core/HeaderRow.h"

#include <utility>

class DepthShiftStretch;
class StorageDataChannel;
class StorageDataChannelInfoEditor;

// The value table of a storage channel, with tabs that edit its depth shift
// and stretch and its curve row. OK stays disabled while the shift or stretch
// cannot be used.
class StorageDataChannelProperties : public DepthDataChannelProperties
{
  Q_OBJECT

public:
  StorageDataChannelProperties(QWidget* parent, StorageDataChannel const* channel);

  // (stretch factor, shift)
  std::pair<float, Depth> GetShiftStretch() const;
  HeaderRow GetHeaderRow() const;

private:
  DepthShiftStretch* shiftStretch = nullptr;
  StorageDataChannelInfoEditor* infoEditor = nullptr;
};
