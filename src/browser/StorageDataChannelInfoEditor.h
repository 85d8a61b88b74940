#pragma once

#include "model/core/HeaderRow.h"

#include <QWidget>

namespace Ui {
class HeaderRowEditor;
}

// Edits the curve row (mnemonic, description, data, unit) of a storage channel.
class StorageDataChannelInfoEditor : public QWidget
{
  Q_OBJECT

public:
  StorageDataChannelInfoEditor(HeaderRow const& row, QWidget* parent);
  ~StorageDataChannelInfoEditor() override;

  // The four fields as typed.
  HeaderRow GetHeaderRow() const;

private:
  Ui::HeaderRowEditor* ui;
};
