/*
 * A dialog that fills a read-only value table with a time-log channel's samples, pairing each time
 * stamp with the channel value at the same index, and hands that table to callers through
 * GetTable.
 */
#include "browser/TimeDataChannelProperties.h"

#include "ui_DataChannelProperties.h"

#include "browser/ChannelValueTable.h"
#include "model/TimeLogDataChannel.h"
#include "model/core/CorevantisWidgets.h"

#include <algorithm>

TimeDataChannelProperties::TimeDataChannelProperties(QWidget* parent, TimeLogDataChannel const* channel)
  : QDialog(parent), ui(new Ui::DataChannelProperties)
{
  ui->setupUi(this);
  Corevantis::SetWindowSize(this, 0.2f, 0.5f);
  std::vector<double> const& time = channel->GetTime();
  // Only indices present in both sequences become rows; for example, 100 times and 98 values give
  // 98 rows.
  std::size_t const count = std::min(channel->size(), time.size());
  HeaderRow const& row = channel->GetCurveInfo();
  ChannelValueTable::Fill(ui->table_value, QStringLiteral("Time [sec]"),
                          row.mnemonic + QStringLiteral(" [") + row.unit + QStringLiteral("]"), time.data(),
                          channel->begin(), count, 2);
}

TimeDataChannelProperties::~TimeDataChannelProperties()
{
  delete ui;
}

BaseTable* TimeDataChannelProperties::GetTable() const
{
  return ui->table_value;
}
