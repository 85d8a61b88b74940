// The main window's view-configuration commands: which tracks of the current
// column window show, in which order, and a user track's properties.
#include "app/CorevantisFrame.h"

#include "app/SlotExceptionGuard.h"
#include "display/column/BaseCombinedViewWidget.h"
#include "display/column/ColumnWindow.h"
#include "viewconfig/DataViewSelectorDlg.h"
#include "viewconfig/UserDataViewProperties.h"

#include <QAction>

void CorevantisFrame::WireViewConfigCommands()
{
  unwiredActions.removeAll(dataViewSelectorAct);
  dataViewSelectorAct->setEnabled(true);
  connect(dataViewSelectorAct, &QAction::triggered, this, &CorevantisFrame::OnDataViewSelector);
}

void CorevantisFrame::OnDataViewSelector()
{
  RunGuarded("void CorevantisFrame::OnDataViewSelector()", [&] {
    if (!currentColumnWindow)
      return;
    QPointer<ColumnWindow> const window = currentColumnWindow;
    QList<BaseCombinedViewWidget const*> const frames = std::as_const(*window).FindAllCombinedViewWidgets();
    DataViewSelectorDlg dialog(this, frames);
    if (dialog.exec() != QDialog::Accepted || !window)
      return;
    // By kind and name: a user track may share its name with an automatic one.
    window->UpdateVisibleViewWidgets(dialog.GetTargetTracks());
    window->RedrawAllViewWidgets();
  });
}

void CorevantisFrame::OnUserDataViewProperties(QString const& name)
{
  RunGuarded("void CorevantisFrame::OnUserDataViewProperties(QString const&)", [&] {
    std::optional<int> const survey = GetCurrentSurveyKey();
    if (!survey)
      return;
    UserDataViewProperties dialog(*this, *survey, name);
    dialog.exec();
  });
}
