#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QComboBox>
class QToolBar;

// The log-pass selector of the main window: one item per depth log pass of
// the shown survey (name, pass hash as item data, drawn in the pass colour on
// black). The object has no Qt parent; its combo box belongs to its toolbar.
class LogPassComboBox : public QObject
{
  Q_OBJECT

public:
  LogPassComboBox();
  ~LogPassComboBox() override;

  void AddLogPass(QString const& hash, QString const& name, QColor const& colour);
  // Empty when no item is current.
  QString GetCurrentLogIdentifierHash() const;
  // Nothing changes for an absent hash.
  void SelectLogPass(QString const& hash);
  void SelectPreviousPass();
  void SelectNextPass();
  bool IsFirstLogPassSelected() const;
  // True for an empty list too.
  bool IsLastLogPassSelected() const;
  bool IsEmpty() const;
  void ClearLogPassComboBox();
  void AddLogPassComboBoxToToolBar(QToolBar* toolBar);
  QComboBox* GetComboBox() const { return comboBox_; }

public slots:
  void OnPassComboboxSelection();

signals:
  void OnLogPassComboBoxSelection_Signal();

private:
  QPointer<QComboBox> comboBox_;
};
