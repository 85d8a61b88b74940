/*
 * Builds a dialog that lists a depth channel's samples, each value next to its depth in the
 * settings depth unit. It also lets callers add extra tab pages and reach the value table. The
 * constructor fills the table once from the channel's current data.
 */
#include "browser/DepthDataChannelProperties.h"

#include "ui_DataChannelProperties.h"

#include "browser/ChannelValueTable.h"
#include "model/BaseDepthDataChannel.h"
#include "model/core/CorevantisWidgets.h"
#include "model/core/Length.h"

#include <QVBoxLayout>

#include <algorithm>

DepthDataChannelProperties::DepthDataChannelProperties(QWidget* parent, BaseDepthDataChannel const* channel)
  : QDialog(parent), ui(new Ui::DataChannelProperties)
{
  ui->setupUi(this);
  Corevantis::SetWindowSize(this, 0.2f, 0.5f);
  // The depth vector is held by weak reference. If it has expired, no rows are shown at all rather
  // than values without depths.
  auto const depths = channel->GetDepth().GetDepthVector_settings_unit().lock();
  std::size_t count = channel->size();
  // The row count is the shorter of the value and depth arrays, so neither is read past its end.
  // For example, 1000 values and 998 depths give 998 rows. A null depth pointer is only ever
  // passed together with a count of 0.
  if (!depths)
    count = 0;
  else
    count = std::min(count, depths->size());
  HeaderRow const& row = channel->GetCurveInfo();
  ChannelValueTable::Fill(ui->table_value,
                          QStringLiteral("Depth [") + Length::GetSettingsDepthUnit() + QStringLiteral("]"),
                          row.mnemonic + QStringLiteral(" [") + row.unit + QStringLiteral("]"),
                          depths ? depths->data() : nullptr, channel->begin(), count, 4);
}

DepthDataChannelProperties::~DepthDataChannelProperties()
{
  delete ui;
}

int DepthDataChannelProperties::AddWidget(QWidget* widget, QString const& title)
{
  // The page is created without a parent; addTab reparents it to the tab widget, which then owns
  // it and the wrapped widget.
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(5, 5, 5, 5);
  layout->addWidget(widget);
  return ui->tabWidget->addTab(page, title);
}

BaseTable* DepthDataChannelProperties::GetTable() const
{
  return ui->table_value;
}
