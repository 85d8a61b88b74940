/*
 * Builds the component-information popup. ComponentInfoOverlay dims its parent with a translucent
 * fill and a large caption, creates a WellComponentInfo panel as its child, and keeps that panel
 * centred on every resize. The panel fills its fields once, from the two depth intervals and the
 * description. A mouse release on the dimmed area closes the overlay, and WA_DeleteOnClose then
 * deletes it together with the panel. The panel also catches Ctrl+C in its description box so that
 * copying works there.
 */
#include "well/ComponentInfoOverlay.h"

#include "ui_WellComponentInfo.h"

#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace {

// A bound the survey could not convert stays infinite: it is shown empty.
QString DepthText(Depth const& depth)
{
  // isfinite is also false for NaN, so a NaN bound gives an empty field as well.
  if (!std::isfinite(depth.GetValue_metric()))
    return QString();
  return depth.GetString_settings_unit(2, false);
}

}  // namespace

WellComponentInfo::WellComponentInfo(QWidget* parent, GenericInterval<Depth> const& measuredDepth,
                                     GenericInterval<Depth> const& verticalDepth, QString const& description)
    : QWidget(parent), ui_(new Ui_WellComponentInfo)
{
  ui_->setupUi(this);
  // Child widgets do not paint their background unless autofill is on, so without it the dimmed
  // overlay would show through the light-grey panel.
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::lightGray));
  setPalette(palette);
  show();
  // The filter routes the description box's key events through eventFilter before the box itself
  // sees them.
  ui_->te_description->installEventFilter(this);
  ui_->te_description->setPlainText(description);
  ui_->le_min_depth_md->setText(DepthText(measuredDepth.top));
  ui_->le_max_depth_md->setText(DepthText(measuredDepth.bottom));
  ui_->le_min_depth_tvd->setText(DepthText(verticalDepth.top));
  ui_->le_max_depth_tvd->setText(DepthText(verticalDepth.bottom));
  // The four unit labels all show the same settings depth unit that DepthText formats the four
  // fields in.
  for (QLabel* label : {ui_->la_unit1, ui_->la_unit2, ui_->la_unit3, ui_->la_unit4})
    label->setText(Length::GetSettingsDepthUnit());
}

WellComponentInfo::~WellComponentInfo()
{
  delete ui_;
}

bool WellComponentInfo::eventFilter(QObject* watched, QEvent* event)
{
  // ShortcutOverride is caught as well as KeyPress so that an application shortcut bound to Ctrl+C
  // cannot take the key from the text box first.
  if (watched == ui_->te_description &&
      (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
    auto const* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & Qt::ControlModifier) && key->key() == Qt::Key_C) {
      ui_->te_description->copy();
      // Returning true stops the event here, so neither the box nor any shortcut handles it as
      // well.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void WellComponentInfo::mouseReleaseEvent(QMouseEvent*) {}

ComponentInfoOverlay::ComponentInfoOverlay(QWidget* parent, GenericInterval<Depth> const& measuredDepth,
                                           GenericInterval<Depth> const& verticalDepth, QString const& description)
    : OverlayWidget(parent)
{
  // With this attribute, the close() in mouseReleaseEvent also deletes the overlay, and the panel
  // is deleted with it as its child.
  setAttribute(Qt::WA_DeleteOnClose);
  setVisible(true);
  info_ = new WellComponentInfo(this, measuredDepth, verticalDepth, description);
  info_->setVisible(true);
  // Centres the panel once now; resizeEvent re-centres it whenever the overlay's size changes.
  CenterWidget();
}

ComponentInfoOverlay::~ComponentInfoOverlay() = default;

void ComponentInfoOverlay::CenterWidget()
{
  // info_ stays null until the constructor has created the panel; the check covers a resize that
  // arrives before that.
  if (info_ != nullptr)
    info_->move(width() / 2 - info_->width() / 2, height() / 2 - info_->height() / 2);
}

void ComponentInfoOverlay::mouseReleaseEvent(QMouseEvent*)
{
  close();
}

void ComponentInfoOverlay::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  // Alpha 128 of 255 makes the grey about half transparent, so the parent stays visible
  // underneath.
  painter.fillRect(rect(), QColor(100, 100, 100, 128));
  painter.setPen(QColor(200, 200, 255));
  QFont font(QStringLiteral("arial,helvetica"), 48);
  painter.setFont(font);
  // The caption is centred on the whole overlay, and the panel, painted over its parent, hides
  // whatever part of the caption it covers.
  painter.drawText(QRect(0, 0, width(), height()), Qt::AlignCenter, QStringLiteral("Component!"));
}

void ComponentInfoOverlay::resizeEvent(QResizeEvent* event)
{
  // size() already holds the new size when resizeEvent runs, so the panel is centred for that
  // size.
  CenterWidget();
  QWidget::resizeEvent(event);
}
