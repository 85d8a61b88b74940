#pragma once

#include <QDialog>

class BaseTable;
class TimeLogDataChannel;

namespace Ui {
class DataChannelProperties;
}

// The samples of a time-log channel as a read-only table of time in seconds
// against value.
class TimeDataChannelProperties : public QDialog
{
  Q_OBJECT

public:
  TimeDataChannelProperties(QWidget* parent, TimeLogDataChannel const* channel);
  ~TimeDataChannelProperties() override;

  BaseTable* GetTable() const;

private:
  Ui::DataChannelProperties* ui;
};
