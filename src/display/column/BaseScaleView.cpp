/*
 * Builds the header as a coloured title area over an item area whose layout holds one row per
 * scale, and relays the title label's drag signals as its own. For print, the title fills the
 * painter's current window, and then the viewport is moved upwards row by row from the bottom of
 * the header, so the last item ends up lowest. Printed widths are measured with the target
 * device's font metrics, not the screen's.
 */
#include "display/column/BaseScaleView.h"

#include "display/column/BaseScaleItem.h"
#include "display/column/ScaleLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

BaseScaleView::BaseScaleView(QWidget* parent)
  : QWidget(parent),
    title_area_(new QWidget(this)),
    item_area_(new QWidget(this)),
    title_label_(new ScaleLabel(title_area_)),
    item_layout_(new QVBoxLayout(item_area_))
{
  QPalette titlePalette = title_area_->palette();
  titlePalette.setColor(QPalette::Window, QColor(153, 180, 209));
  title_area_->setPalette(titlePalette);
  title_area_->setAutoFillBackground(true);
  item_area_->setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Title and items get the same stretch factor.
  layout->addWidget(title_area_, 1);
  layout->addWidget(item_area_, 1);

  auto* titleLayout = new QVBoxLayout(title_area_);
  titleLayout->setContentsMargins(0, 0, 0, 0);
  titleLayout->setSpacing(0);
  titleLayout->addWidget(title_label_);
  title_label_->setAlignment(Qt::AlignCenter);

  item_layout_->setContentsMargins(0, 0, 0, 0);
  item_layout_->setSpacing(0);
  QSizePolicy itemPolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
  itemPolicy.setHorizontalStretch(1);
  itemPolicy.setVerticalStretch(1);
  item_area_->setSizePolicy(itemPolicy);

  connect(title_label_, &ScaleLabel::MoveViewWidget_Signal, this, &BaseScaleView::MoveViewWidget_Signal);
  connect(title_label_, &ScaleLabel::MoveButtonReleased_Signal, this, &BaseScaleView::MoveButtonReleased_Signal);
}

int BaseScaleView::GetScaleCount() const
{
  return item_layout_->count();
}

QString BaseScaleView::GetName() const
{
  return title_label_->text();
}

void BaseScaleView::SetName(QString const& name)
{
  title_label_->setText(name);
  title_label_->setToolTip(name);
}

QSize BaseScaleView::sizeHint() const
{
  // Three items give 50 by 80.
  return QSize(50, 20 * (GetScaleCount() + 1));
}

namespace {

// The title as printed: without markup.
QString PrintedTitle(QString text)
{
  static QRegularExpression const tags(QStringLiteral("<[^>]*>"));
  // The text is taken by value, so the label keeps its markup while everything between angle
  // brackets is dropped from the copy.
  return text.remove(tags);
}

// Room on each side of a printed title.
constexpr int TITLE_MARGIN = 4;

}  // namespace

int BaseScaleView::MinimumPrintWidth(QPaintDevice* device) const
{
  QFont bold;
  bold.setWeight(QFont::Bold);
  // The title is measured in bold, as it is printed, and a margin is added on each side.
  int widest = QFontMetrics(bold, device).horizontalAdvance(PrintedTitle(title_label_->text())) + 2 * TITLE_MARGIN;
  for (int i = 0; i < item_layout_->count(); ++i)
    if (auto* item = qobject_cast<BaseScaleItem*>(item_layout_->itemAt(i)->widget()))
      widest = std::max(widest, item->MinimumPrintWidth(device));
  return widest;
}

void BaseScaleView::RenderScaleNameToPainter(QPainter& painter) const
{
  QString const text = PrintedTitle(title_label_->text());

  QRect const window = painter.window();
  // The painter's window, not its viewport, sets the area, so the title fills whatever row the
  // caller set up.
  QRect const area(0, 0, window.width(), window.height());
  painter.fillRect(area, Qt::lightGray);
  painter.save();
  QFont font = painter.font();
  font.setWeight(QFont::Bold);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(area, Qt::AlignCenter, text);
  painter.restore();
}

void BaseScaleView::RenderScalesToPainter(QPainter& painter, int headerHeight, QColor const& lineColour)
{
  RenderScaleNameToPainter(painter);
  QRect viewport = painter.viewport();
  QRect const window = painter.window();
  // Each item row is as tall as the title row the caller set up.
  int const rowHeight = window.height();
  viewport.translate(0, headerHeight);
  // Example: header height 120, row height 30 and two items. Item 1 is drawn at 90 to 120 below
  // the original viewport top, item 0 at 60 to 90, and the title at 0 to 30. The painter is left
  // on item 0's row.
  for (int i = item_layout_->count() - 1; i >= 0; --i) {
    auto* item = qobject_cast<BaseScaleItem*>(item_layout_->itemAt(i)->widget());
    viewport.translate(0, -rowHeight);
    painter.setViewport(viewport);
    painter.setWindow(QRect(0, 0, window.width(), rowHeight));
    // A layout entry that is not a BaseScaleItem still uses up a row but draws nothing there.
    if (item)
      item->DrawScaleItem_PDF(painter, lineColour);
  }
}
