/*
 * Extends the depth-channel properties dialog with two more tabs: one for the channel's depth
 * shift and stretch, seeded from its DepthChannel, and one for its curve row. Callers read the
 * edited values back through GetShiftStretch and GetHeaderRow.
 */
#include "browser/StorageDataChannelProperties.h"

#include "ui_DataChannelProperties.h"

#include "browser/DepthShiftStretch.h"
#include "browser/StorageDataChannelInfoEditor.h"
#include "model/StorageDataChannel.h"

#include <QPushButton>

StorageDataChannelProperties::StorageDataChannelProperties(QWidget* parent, StorageDataChannel const* channel)
  : DepthDataChannelProperties(parent, channel)
{
  DepthChannel const& depth = channel->GetDepth();
  // The stretch is narrowed to float for the editor, which is why GetShiftStretch returns it as a
  // float.
  shiftStretch = new DepthShiftStretch(static_cast<float>(depth.GetStretch()), depth.GetShift());
  AddWidget(shiftStretch, QStringLiteral("Shift/Stretch"));
  infoEditor = new StorageDataChannelInfoEditor(channel->GetCurveInfo(), nullptr);
  AddWidget(infoEditor, QStringLiteral("Channel Info Editor"));
  ui->tabWidget->setCurrentIndex(0);
  QPushButton* ok = ui->buttonBox->button(QDialogButtonBox::Ok);
  // Sets OK once from the starting values; the connection below then follows every later validity
  // change.
  ok->setEnabled(shiftStretch->IsInputValid());
  connect(shiftStretch, &DepthShiftStretch::InputValidityChanged, ok, &QPushButton::setEnabled);
}

std::pair<float, Depth> StorageDataChannelProperties::GetShiftStretch() const
{
  return {shiftStretch->GetDepthStretchFactor(), shiftStretch->GetDepthShift()};
}

HeaderRow StorageDataChannelProperties::GetHeaderRow() const
{
  return infoEditor->GetHeaderRow();
}
