#pragma once

#include "app/KeyType.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

#include <QComboBox>
class QToolBar;

// The survey selector of the main window: one item per survey (icon, name,
// key as item data). The object has no Qt parent; its combo box belongs to the
// toolbar it is placed in.
class SurveyComboBox : public QObject
{
  Q_OBJECT

public:
  SurveyComboBox();
  ~SurveyComboBox() override;

  void AddSurvey(QString const& name, int key);
  // Removes the item of the key; returns the number of items left.
  int DeleteSurvey(int key);
  // Makes the item of the key current; no item is current for an absent key.
  void SetCurrentSurvey(int key);
  std::optional<int> GetCurrentSurveyKey() const;
  // False when the key is absent.
  bool RenameSurvey(int key, QString const& name);
  int FindIndex(int key) const;
  // -1 for an index outside the list.
  int GetSurveyKey(int index) const;
  void AddSurveyComboBoxToToolBar(QToolBar* toolBar);
  void ClearSurveyComboBox();
  QComboBox* GetComboBox() const { return comboBox_; }

public slots:
  void OnSurveyComboBoxSelection(int new_index);

signals:
  void SurveyComboBoxSelection_Signal(KeyType selected_survey);

private:
  QPointer<QComboBox> comboBox_;
};
