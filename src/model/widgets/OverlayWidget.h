#pragma once

#include <QWidget>

// A transparent layer over its parent widget. It takes the parent's full size,
// follows it when the parent is resized, and stays above children that are
// added to the parent later, so the covered widgets get no mouse input.
class OverlayWidget : public QWidget
{
public:
  explicit OverlayWidget(QWidget* parent = nullptr);

protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Watches the current parent, takes its size and raises itself.
  void NewParent();
};
