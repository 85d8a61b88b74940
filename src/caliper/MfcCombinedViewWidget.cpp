/*
 * Builds a caliper track frame: each constructor first creates the caliper data view, with or
 * without a saved colour scale, then shared initialisation adds the finger-number header, wires
 * the view to the column window and to the frame's saved-state signal, and hides the track. The
 * getters all hand out that one view, and printing delegates to the header and the view.
 * ShowContextMenu builds a short-lived menu whose actions work on the view directly.
 */
#include "caliper/MfcCombinedViewWidget.h"

#include "caliper/MFCaliperDataView.h"
#include "caliper/MFCaliperScale.h"
#include "display/column/ColumnWindow.h"
#include "model/DepthLogPass.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QVBoxLayout>

MfcCombinedViewWidget::MfcCombinedViewWidget(QAbstractScrollArea* scrollArea, ColumnWindow const* columnWindow,
                                             QString const& name, BaseViewWidgetParameters const* parameters,
                                             DepthLogPass const* logPass, QString const& mfcMnem,
                                             QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB,
                                             DirectionalSurveyData const& surveyData,
                                             PipeStringData const& pipeStrings)
  : CombinedDataViewWidget(scrollArea),
    view_(new MFCaliperDataView(this, name, parameters, logPass, mfcMnem, markersA, markersB, surveyData,
                                pipeStrings))
{
  // Runs after view_ exists, since initialisation reads the view's finger count and connects its
  // signals.
  InitializeCombinedViewWidget(columnWindow, logPass, mfcMnem);
}

MfcCombinedViewWidget::MfcCombinedViewWidget(QAbstractScrollArea* scrollArea, ColumnWindow const* columnWindow,
                                             QString const& name, BaseViewWidgetParameters const* parameters,
                                             DepthLogPass const* logPass, QString const& mfcMnem,
                                             QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB,
                                             DirectionalSurveyData const& surveyData,
                                             PipeStringData const& pipeStrings, double center, double variation)
  : CombinedDataViewWidget(scrollArea),
    view_(new MFCaliperDataView(this, name, parameters, logPass, mfcMnem, markersA, markersB, surveyData,
                                pipeStrings, center, variation))
{
  InitializeCombinedViewWidget(columnWindow, logPass, mfcMnem);
}

void MfcCombinedViewWidget::InitializeCombinedViewWidget(ColumnWindow const* columnWindow,
                                                         DepthLogPass const* logPass, QString const& mfcMnem)
{
  setObjectName(BaseCombinedViewWidget::OBJECT_NAME_);
  auto* header = new MFCaliperScale(this);
  header_ = header;
  QString prefix = mfcMnem;
  // Every '[' is dropped from the title, so a prefix such as "RADI[" shows as "RADI".
  prefix.remove(QLatin1Char('['));
  // Only the file name, without its directory, appears; without a pass the parentheses stay empty.
  QString const fileName = logPass != nullptr ? QFileInfo(logPass->GetFilePathAndName()).fileName() : QString();
  header->SetName(QStringLiteral("<b>") + prefix + QStringLiteral("</b> (") + fileName + QStringLiteral(")"));
  header->DisableMouseTracking();
  // The header copies the view's finger count at this point.
  header->SetNumberOfFingers(view_->GetNumberOfFingers());

  // Without a column window no window toggles, separator changes or depth-stretch reports reach or
  // leave the view.
  if (columnWindow != nullptr) {
    ConnectSignalsSlots(columnWindow, view_);
    connect(view_, &BaseDataView::DepthStretchCompleted_Signal, columnWindow, &ColumnWindow::OnDepthStretchCompleted);
    connect(columnWindow, &ColumnWindow::Toggle3dWindowVisible_Signal, view_,
            &MFCaliperDataView::OnToggle3dWindowVisible);
    connect(columnWindow, &ColumnWindow::ToggleCrossSectionWindowVisible_Signal, view_,
            &MFCaliperDataView::OnToggleCrossSectionWindowVisible);
    // Signal-to-signal connection: the column window's separator change is re-emitted by the view.
    connect(columnWindow, &ColumnWindow::SeparatorChange_Signal, view_, &MFCaliperDataView::SeparatorChange_Signal);
  }

  AddHeaderAndView(view_);
  SetStretchingSizePolicies(view_);
  // Header and view open the same menu; ShowContextMenu uses the sender to place it.
  connect(view_, &QWidget::customContextMenuRequested, this, &MfcCombinedViewWidget::ShowContextMenu);
  // The colour scale and the nominal diameters are kept by the project file.
  connect(view_, &MFCaliperDataView::ColorScaleChanged_Signal, this,
          &BaseCombinedViewWidget::SavedStateChanged_Signal);
  connect(view_, &MFCaliperDataView::NominalDiametersChanged_Signal, this,
          &BaseCombinedViewWidget::SavedStateChanged_Signal);
  connect(header_, &QWidget::customContextMenuRequested, this, &MfcCombinedViewWidget::ShowContextMenu);
  // The track starts hidden.
  hide();
}

BaseViewWidget* MfcCombinedViewWidget::GetBaseViewWidget()
{
  return view_;
}

BaseViewWidget const* MfcCombinedViewWidget::GetBaseViewWidget() const
{
  return view_;
}

BaseDataView const* MfcCombinedViewWidget::GetBaseDataView() const
{
  return view_;
}

BaseDataView* MfcCombinedViewWidget::GetBaseDataView()
{
  return view_;
}

MFCaliperScale* MfcCombinedViewWidget::GetMFCaliperScale() const
{
  // Initialisation stores an MFCaliperScale in header_, which this cast relies on.
  return static_cast<MFCaliperScale*>(header_);
}

void MfcCombinedViewWidget::RenderScales(QPainter& painter, int headerHeight, QColor const& lineColour)
{
  header_->RenderScalesToPainter(painter, headerHeight, lineColour);
}

void MfcCombinedViewWidget::RenderDataview(QPainter& painter, GenericInterval<Depth> const& interval,
                                           double horizontalDpi, double, double, double)
{
  // Vertical DPI and the grid depth and step are not used; the view renders the depth interval at
  // the horizontal DPI.
  view_->RenderToPainter(painter, interval, horizontalDpi, false);
}

void MfcCombinedViewWidget::ShowContextMenu(QPoint const& position)
{
  auto* origin = qobject_cast<QWidget*>(sender());
  // Called directly rather than through a signal there is no sender, so the position is taken as
  // the view's.
  if (origin == nullptr)
    origin = view_;
  // The menu lives on the stack: exec blocks until it closes, and its actions and their
  // connections are destroyed with it.
  QMenu menu;
  QAction* scales = menu.addAction(QStringLiteral("ColorMap Scales"));
  connect(scales, &QAction::triggered, this, &MfcCombinedViewWidget::OnShowScaleMenu);
  menu.addSeparator();
  QMenu* markers = menu.addMenu(QStringLiteral("Markers"));
  QAction* a = markers->addAction(QStringLiteral("A"));
  a->setCheckable(true);
  a->setChecked(view_->GetShowMarkersA());
  // Toggling changes the view's marker flag at once; the loop below also marks the saved state as
  // changed.
  connect(a, &QAction::toggled, view_, &BaseDataView::SetShowMarkersA);
  QAction* b = markers->addAction(QStringLiteral("B"));
  b->setCheckable(true);
  b->setChecked(view_->GetShowMarkersB());
  connect(b, &QAction::toggled, view_, &BaseDataView::SetShowMarkersB);
  // The project file keeps which markers the track shows.
  for (QAction* shown : {a, b})
    connect(shown, &QAction::toggled, this, &BaseCombinedViewWidget::SavedStateChanged_Signal);
  menu.exec(origin->mapToGlobal(position));
  // Repaints the frame after the menu closes, whatever was chosen.
  update();
}
