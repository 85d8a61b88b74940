#pragma once

#include <QDialog>

class ColumnWindow;
class Ui_ScreensManager;

// The screens dialog of one column window: save the current layout under a
// name, delete a stored screen.
class ScreensManager : public QDialog
{
  Q_OBJECT

public:
  explicit ScreensManager(ColumnWindow* columnWindow);
  ~ScreensManager() override;

  void UpdateScreensTable();

public slots:
  void OnSave();
  void OnDelete();

private:
  Ui_ScreensManager* ui_;
  ColumnWindow* columnWindow_;
};
