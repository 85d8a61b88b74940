#pragma once

#include "model/DataChannelIdentifier.h"

#include <QWidget>

class DataFacade;

namespace Ui {
class InputSelectionWidget;
}

// Picks one depth channel: a survey, then one of its depth log passes or its
// data storage, then a channel of it.
class InputSelectionWidget : public QWidget
{
  Q_OBJECT

public:
  InputSelectionWidget(QWidget* parent, DataFacade& mainWindow, DataChannelIdentifier const& preselected);
  ~InputSelectionWidget() override;

  DataChannelIdentifier GetDataChannelIdentifier() const;

public slots:
  void OnSurveySelectionChanged(int index);
  void OnLogPassSelectionChanged(int index);

private:
  Ui::InputSelectionWidget* ui;
  DataFacade& mainWindow;
};
