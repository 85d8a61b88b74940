#pragma once

#include "model/DataChannelIdentifier.h"

#include <QDialog>
#include <QString>

#include <utility>
#include <vector>

class DataFacade;
class QLayout;
class QTabWidget;

namespace mu {
class Parser;
}

namespace Ui {
class MathDialog;
}

// Computes a new storage channel from a formula over depth channels. The
// variables of the formula are bound, one tab each, on the page "Input
// Selection"; the result goes to the data storage of the survey of the channel
// the dialog was opened on.
class MathDialog : public QDialog
{
  Q_OBJECT

public:
  MathDialog(QWidget* parent, DataFacade& mainWindow, DataChannelIdentifier const& originChannel);
  ~MathDialog() override;

  int GetResultStorageKey() const { return resultStorageKey; }

  void SetupInputTabs(mu::Parser& parser);
  bool InputVariableTabExists(QString const& name) const;
  std::pair<std::vector<QString>, std::vector<DataChannelIdentifier>> GetVariablePairs() const;

  QTabWidget* GetVariableTabs() const { return variableTabs; }

public slots:
  void OnTabBarClicked(int index);
  void accept() override;

private:
  // A switch to a tab, by mouse or keyboard.
  void OnCurrentTabChanged(int index);
  void ShowException(QString const& text);

  Ui::MathDialog* ui;
  DataFacade& mainWindow;
  QLayout* inputLayout;
  QTabWidget* variableTabs;
  DataChannelIdentifier originChannel;
  int resultStorageKey = -1;
};
