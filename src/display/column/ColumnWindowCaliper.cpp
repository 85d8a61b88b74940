// The column window's caliper tracks: one per finger set of a pass.

#include "caliper/MFCaliperDataView.h"
#include "caliper/MfcCombinedViewWidget.h"
#include "display/column/ColumnWindow.h"
#include "display/column/MyAbstractScrollArea.h"
#include "display/column/ScrollAreaWrapper.h"
#include "model/DepthLogPass.h"

#include <QSplitter>

// Builds a caliper track without a center or variation and adds it as the last track;
// UpdateMFCDataViews uses this overload and shows the frame itself.
BaseCombinedViewWidget* ScrollAreaWrapper::CreateMFCView(ColumnWindow* columnWindow, QString const& name,
                                                         BaseViewWidgetParameters const* parameters,
                                                         DepthLogPass const* logPass, QString const& mfcMnem,
                                                         QList<DepthMarker> const& markersA,
                                                         QList<DepthMarker> const& markersB,
                                                         DirectionalSurveyData const& surveyData,
                                                         PipeStringData const& pipeStrings)
{
  auto* frame = new MfcCombinedViewWidget(scroll_area_, columnWindow, name, parameters, logPass, mfcMnem, markersA,
                                          markersB, surveyData, pipeStrings);
  // QSplitter::addWidget reparents the frame to the splitter and puts it last in splitter order,
  // which is the track order that screens save.
  splitter_->addWidget(frame);
  return frame;
}

// Same as the overload above, but passes a center and a variation on to the track;
// ColumnWindow::CreateMFCView uses this one.
BaseCombinedViewWidget* ScrollAreaWrapper::CreateMFCView(ColumnWindow* columnWindow, QString const& name,
                                                         BaseViewWidgetParameters const* parameters,
                                                         DepthLogPass const* logPass, QString const& mfcMnem,
                                                         QList<DepthMarker> const& markersA,
                                                         QList<DepthMarker> const& markersB,
                                                         DirectionalSurveyData const& surveyData,
                                                         PipeStringData const& pipeStrings, double center,
                                                         double variation)
{
  auto* frame = new MfcCombinedViewWidget(scroll_area_, columnWindow, name, parameters, logPass, mfcMnem, markersA,
                                          markersB, surveyData, pipeStrings, center, variation);
  splitter_->addWidget(frame);
  return frame;
}

// Adds a caliper track with the window's own view parameters and survey data. Unlike
// UpdateMFCDataViews, it neither checks for an existing track of the mnemonic nor makes the name
// unique.
BaseCombinedViewWidget* ColumnWindow::CreateMFCView(QString const& name, DepthLogPass const* logPass,
                                                    QString const& mfcMnem, QList<DepthMarker> const& markersA,
                                                    QList<DepthMarker> const& markersB,
                                                    PipeStringData const& pipeStrings, double center,
                                                    double variation)
{
  BaseCombinedViewWidget* frame =
    scroll_area_wrapper_->CreateMFCView(this, name, &base_view_widget_parameters_, logPass, mfcMnem, markersA,
                                        markersB, survey_data_, pipeStrings, center, variation);
  frame->show();
  return frame;
}

// Adds a caliper track for each mnemonic that has none yet for this pass; a null pass adds
// nothing.
void ColumnWindow::UpdateMFCDataViews(DepthLogPass const* pass, QList<QString> const& mfcMnems,
                                      QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB)
{
  if (pass == nullptr)
    return;
  for (QString const& mnem : mfcMnems) {
    bool exists = false;
    for (BaseCombinedViewWidget const* frame : FindAllCombinedViewWidgets()) {
      // qobject_cast gives null for tracks whose view is not a caliper view, so those never count
      // as a match.
      auto const* view = qobject_cast<MFCaliperDataView const*>(frame->GetBaseViewWidget());
      // A match needs both the mnemonic and the pass file, so the same mnemonic from another pass
      // still gets its own track.
      if (view != nullptr && view->GetMFCMnem() == mnem && view->GetLogpassName() == pass->GetFilePathAndName()) {
        exists = true;
        break;
      }
    }
    if (exists)
      continue;
    // Only opening '[' and '(' are removed; closing ones stay. For example "R(3)" becomes "R3)",
    // then "R3)[MFC]", which GenerateUniqueViewWidgetName may change further if a track already
    // has that name.
    QString name = mnem;
    name.remove(QLatin1Char('['));
    name.remove(QLatin1Char('('));
    name = GenerateUniqueViewWidgetName(name + QStringLiteral("[MFC]"));
    // This uses the window's stored pipe strings and the overload without center and variation.
    BaseCombinedViewWidget* frame =
      scroll_area_wrapper_->CreateMFCView(this, name, &base_view_widget_parameters_, pass, mnem, markersA, markersB,
                                          survey_data_, pipe_strings_);
    frame->show();
  }
}
