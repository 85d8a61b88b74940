#pragma once

#include <QDialog>

#include <memory>

class DataFacade;
class Ui_InterpretationTableDialog;
class ZoneTable;

// Edits the interpretation zones of one survey in a zone table; Apply and OK
// store them when they differ from the stored list.
class InterpretationTableDialog : public QDialog
{
  Q_OBJECT

public:
  InterpretationTableDialog(DataFacade& frame, int surveyKey);
  ~InterpretationTableDialog() override;

  ZoneTable* GetTable() const { return table_; }

signals:
  void UpdateColumnWindow_Signal();

public slots:
  void OnAddZone();
  void OnDeleteZone();
  void OnApply();
  void accept() override;

private:
  void InitializeTable();

  std::unique_ptr<Ui_InterpretationTableDialog> form_;
  DataFacade& frame_;
  int surveyKey_;
  ZoneTable* table_ = nullptr;
};
