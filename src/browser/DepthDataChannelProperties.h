#pragma once

#include <QDialog>
#include <QString>

class BaseDepthDataChannel;
class BaseTable;

namespace Ui {
class DataChannelProperties;
}

// The samples of a depth-indexed channel as a read-only table of depth (in the
// settings depth unit) against value.
class DepthDataChannelProperties : public QDialog
{
  Q_OBJECT

public:
  DepthDataChannelProperties(QWidget* parent, BaseDepthDataChannel const* channel);
  ~DepthDataChannelProperties() override;

  // Wraps the widget in a new tab page with the given title; returns its index.
  int AddWidget(QWidget* widget, QString const& title);

  BaseTable* GetTable() const;

protected:
  Ui::DataChannelProperties* ui;
};
