/*
 * Builds the pen editor of a curve: a two-column tree whose rows hold a colour picker and two
 * combo boxes, listing pen widths 1 to 5 and Qt pen styles 1 to 5. Each combo entry stores a
 * sample QPen in Qt::UserRole. The delegate draws those samples in the popup, and LineWidget draws
 * the selected one in the closed box. GetPen combines the picker colour with the width and style
 * read back from the selected entries' pens. UpdateSelections maps a pen back onto the three
 * editors.
 */
#include "viewconfig/LineProperties.h"

#include "model/core/SettingsSingleton.h"
#include "viewconfig/ColorPicker.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace
{
int constexpr ENTRY_COUNT = 5;

bool HoldsPen(QVariant const& data)
{
  // Entry data is used only when it really is a QPen. An empty or foreign value falls back to
  // default drawing, or leaves that pen field unchanged.
  return data.isValid() && data.metaType() == QMetaType::fromType<QPen>();
}

// Current entry when value - 1 names one of the five entries, else none.
int EntryIndex(int value)
{
  // For example, width 3 selects entry 2. Width 0, Qt::NoPen (0) and Qt::CustomDashLine (6) give
  // -1, which leaves the combo box with no current entry.
  return (value >= 1 && value <= ENTRY_COUNT) ? value - 1 : -1;
}
} // namespace

LineStyleDelegate::LineStyleDelegate(QObject* parent)
    : QAbstractItemDelegate(parent)
{
}

void LineStyleDelegate::paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const
{
  QVariant const data = index.data(Qt::UserRole);
  if (!HoldsPen(data))
    return;
  QRect const r = option.rect;
  // The sample line runs across the vertical middle of the item, inset 5 px on each side.
  int const middle = (r.top() + r.bottom()) / 2;
  // save and restore keep this pen from carrying over into the painting of later items in the
  // popup.
  painter->save();
  painter->setPen(data.value<QPen>());
  painter->drawLine(r.left() + 5, middle, r.right() - 5, middle);
  painter->restore();
}

QSize LineStyleDelegate::sizeHint(QStyleOptionViewItem const&, QModelIndex const&) const
{
  return {50, 20};
}

LineWidget::LineWidget()
{
  // The combo box owns its delegate, so it lives as long as the popup.
  setItemDelegate(new LineStyleDelegate(this));
}

void LineWidget::paintEvent(QPaintEvent* event)
{
  QVariant const data = currentData(Qt::UserRole);
  if (!HoldsPen(data))
  {
    // Without a pen the box is painted the ordinary way, showing only its text.
    QComboBox::paintEvent(event);
    return;
  }
  QPen const pen = data.value<QPen>();
  {
    QStylePainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
  }
  QPainter painter(this);
  painter.save();
  QStyleOptionComboBox option;
  initStyleOption(&option);
  QRect const r = style()->subElementRect(QStyle::SE_ComboBoxFocusRect, &option, this);
  int const middle = (r.top() + r.bottom()) / 2;
  painter.setPen(pen);
  // The sample starts 15 px inside the focus rectangle and ends 5 px short of its right edge.
  painter.drawLine(r.left() + 15, middle, r.right() - 5, middle);
  QString const text = currentText();
  int const textHeight = painter.fontMetrics().tightBoundingRect(text).height();
  int const h = height();
  // The baseline is placed so the tight text box sits vertically centred: a height of 20 and a
  // text height of 10 give y = 15.
  painter.drawText(QPointF(5.0, h - (h - textHeight) / 2), text);
  painter.restore();
}

LineProperties::LineProperties(QWidget* parent, QPen const& pen)
    : QTreeWidget(parent)
{
  setColumnCount(2);
  setHeaderHidden(true);

  // The picker and both combo boxes are created without parents; setItemWidget below hands them to
  // the tree.
  color_picker_ = new ColorPicker(pen.color(), nullptr);
  width_widget_ = new LineWidget;
  style_widget_ = new LineWidget;

  QLocale const& locale = SettingsSingleton::Instance()->GetLocale();
  for (int i = 1; i <= ENTRY_COUNT; ++i)
  {
    QPen widthPen;
    widthPen.setWidth(i);
    width_widget_->addItem(QIcon(), locale.toString(i), QVariant::fromValue(widthPen));
    QPen stylePen;
    // Casting 1 to 5 gives Qt's solid, dash, dot, dash-dot and dash-dot-dot styles, in that order.
    stylePen.setStyle(static_cast<Qt::PenStyle>(i));
    style_widget_->addItem(QIcon(), locale.toString(i), QVariant::fromValue(stylePen));
  }

  auto* colorSection = new QTreeWidgetItem(this, QStringList{QStringLiteral("COLOR")});
  auto* colorEntry = new QTreeWidgetItem(colorSection, QStringList{QStringLiteral("Color (#AARRGGBB)")});
  auto* lineSection = new QTreeWidgetItem(this, QStringList{QStringLiteral("LINE")});
  auto* widthEntry = new QTreeWidgetItem(lineSection, QStringList{QStringLiteral("Line Width")});
  auto* styleEntry = new QTreeWidgetItem(lineSection, QStringList{QStringLiteral("Line Style")});
  colorSection->setExpanded(true);
  lineSection->setExpanded(true);
  setItemWidget(colorEntry, 1, color_picker_);
  setItemWidget(widthEntry, 1, width_widget_);
  setItemWidget(styleEntry, 1, style_widget_);

  // This runs after the lists are filled, so the indices that EntryIndex returns exist.
  UpdateSelections(pen);
  resizeColumnToContents(0);
}

QPen LineProperties::GetPen() const
{
  QPen pen;
  pen.setColor(color_picker_->GetColor());
  QVariant const width = width_widget_->currentData(Qt::UserRole);
  // With no selected entry, the default QPen's width (and below, its style) is kept.
  if (HoldsPen(width))
    pen.setWidth(width.value<QPen>().width());
  QVariant const style = style_widget_->currentData(Qt::UserRole);
  if (HoldsPen(style))
    pen.setStyle(style.value<QPen>().style());
  return pen;
}

void LineProperties::UpdateSelections(QPen const& pen)
{
  color_picker_->SetColor(pen.color(), false);
  width_widget_->setCurrentIndex(EntryIndex(pen.width()));
  style_widget_->setCurrentIndex(EntryIndex(static_cast<int>(pen.style())));
}
