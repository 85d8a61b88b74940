#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// While a background job runs on the main window's data, keyboard input aimed
// at the main window (its widgets, its actions, its child windows such as the
// data browser) is dropped, so that shortcuts cannot change the data under a
// running job. Dialogs, and windows without the main window as ancestor, still
// get their keys. Enabled states are left alone.
//
// Installed on the application; raised once per running job and lowered when
// the job ends.
class BusyInputFilter : public QObject
{
  Q_OBJECT

public:
  explicit BusyInputFilter(QWidget* guarded);
  ~BusyInputFilter() override;

  void Raise();
  // Never goes below 0.
  void Lower();
  int GetBusyCount() const { return busyCount_; }
  bool IsBusy() const { return busyCount_ > 0; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool IsGuarded(QObject const* object) const;

  QPointer<QWidget> guarded_;
  int busyCount_ = 0;
};
