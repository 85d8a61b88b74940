#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"
#include "model/widgets/OverlayWidget.h"

#include <QString>
#include <QWidget>

class Ui_WellComponentInfo;

// The read-only panel of a clicked component: description, measured-depth and
// true-vertical-depth interval in the settings depth unit.
class WellComponentInfo : public QWidget
{
  Q_OBJECT

public:
  WellComponentInfo(QWidget* parent, GenericInterval<Depth> const& measuredDepth,
                    GenericInterval<Depth> const& verticalDepth, QString const& description);
  ~WellComponentInfo() override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Releases on the panel do not reach the overlay, so they do not close it.
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  Ui_WellComponentInfo* ui_ = nullptr;
};

// Dims its parent and shows a WellComponentInfo panel in the middle; a mouse
// release on the dimmed area closes and deletes it.
class ComponentInfoOverlay : public OverlayWidget
{
public:
  ComponentInfoOverlay(QWidget* parent, GenericInterval<Depth> const& measuredDepth,
                       GenericInterval<Depth> const& verticalDepth, QString const& description);
  ~ComponentInfoOverlay() override;

  void CenterWidget();
  WellComponentInfo* GetInfoWidget() const { return info_; }

protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  WellComponentInfo* info_ = nullptr;
};
