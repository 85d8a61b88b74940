/*
 * Assembles an image track. The ImageDataView is created in the initializer list.
 * InitializeCombinedViewWidget then builds the ImageScale header from the view's scale interval
 * and the array's unit, lays both out and wires the signals. SetColorScaleName sends colour scale
 * changes to both the header and the view, and reports a saved-state change only when the name
 * really differs. A right click on the header or the view opens a one-item menu whose action runs
 * the image scale dialog.
 */
#include "display/column/ImageCombinedViewWidget.h"

#include "display/column/ColumnWindow.h"
#include "display/column/ImageScale.h"
#include "display/column/ImageScaleItem.h"
#include "display/views/ImageDataView.h"
#include "viewconfig/ImageScaleDialog.h"
#include "model/DepthLogPass.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QMenu>

ImageCombinedViewWidget::ImageCombinedViewWidget(QAbstractScrollArea* scrollArea, ColumnWindow const* columnWindow,
                                                 QString const& name, QString const& colorScaleName,
                                                 BaseViewWidgetParameters const* parameters,
                                                 DepthLogPass const* logPass, QString const& arrayMnemonic,
                                                 QList<DepthMarker> const& markersA,
                                                 QList<DepthMarker> const& markersB,
                                                 DirectionalSurveyData const& surveyData)
  : CombinedDataViewWidget(scrollArea),
    view_(new ImageDataView(this, name, colorScaleName, parameters, logPass, arrayMnemonic, markersA, markersB,
                            surveyData))
{
  // view_ already exists here because the header built inside reads its scale interval.
  InitializeCombinedViewWidget(columnWindow, logPass, arrayMnemonic, colorScaleName);
}

void ImageCombinedViewWidget::InitializeCombinedViewWidget(ColumnWindow const* columnWindow,
                                                           DepthLogPass const* logPass, QString const& arrayMnemonic,
                                                           QString const& colorScaleName)
{
  // The unit of the first element; empty when the pass holds no element (a
  // restored track whose channels are gone).
  QString unit;
  QString fileName;
  // A null pass leaves both unit and file name empty, so the title becomes "<b>X</b> ()" for
  // mnemonic X.
  if (logPass != nullptr) {
    // Element channels are matched by the array mnemonic followed by a wildcard, and only the
    // first index found supplies the unit.
    std::list<int> const indices = logPass->GetDataChannelIndeces(arrayMnemonic + QStringLiteral("*"));
    if (!indices.empty())
      unit = logPass->GetDataChannel(indices.front())->GetCurveInfo().unit;
    fileName = logPass->GetFileName();
  }
  header_ = new ImageScale(this, view_->GetScaleInterval(), unit, colorScaleName);
  // The title is rich text: mnemonic RES and file run1.las give "<b>RES</b> (run1.las)".
  header_->SetName(QStringLiteral("<b>") + arrayMnemonic + QStringLiteral("</b> (") + fileName +
                   QStringLiteral(")"));

  AddHeaderAndView(view_);
  SetStretchingSizePolicies(view_);
  ConnectSignalsSlots(columnWindow, view_);
  // When a depth stretch in this view completes, the column window is told directly.
  connect(view_, &BaseDataView::DepthStretchCompleted_Signal, columnWindow, &ColumnWindow::OnDepthStretchCompleted);
  connect(view_, &QWidget::customContextMenuRequested, this, &ImageCombinedViewWidget::ShowContextMenu);
  connect(header_, &QWidget::customContextMenuRequested, this, &ImageCombinedViewWidget::ShowContextMenu);
  hide();
}

BaseViewWidget* ImageCombinedViewWidget::GetBaseViewWidget()
{
  return view_;
}

BaseViewWidget const* ImageCombinedViewWidget::GetBaseViewWidget() const
{
  return view_;
}

BaseDataView const* ImageCombinedViewWidget::GetBaseDataView() const
{
  return view_;
}

BaseDataView* ImageCombinedViewWidget::GetBaseDataView()
{
  return view_;
}

ImageScale* ImageCombinedViewWidget::GetImageScale() const
{
  // The static_cast holds because InitializeCombinedViewWidget always makes header_ an ImageScale.
  return static_cast<ImageScale*>(header_);
}

void ImageCombinedViewWidget::RenderDataview(QPainter& painter, GenericInterval<Depth> const& interval,
                                             double horizontalDpi, double, double, double)
{
  // Only the horizontal resolution is passed on, and no depth grid is drawn for this track.
  view_->RenderToPainter(painter, interval, horizontalDpi, false);
}

void ImageCombinedViewWidget::SetColorScaleName(QString const& name)
{
  // The names are compared before the view is changed; afterwards they would always match and the
  // signal would never fire.
  bool const changed = view_->GetColorScaleName() != name;
  ImageScale* header = GetImageScale();
  header->SetColorScaleName(name);
  // The header item is repainted explicitly because its SetColorScaleName only stores the name.
  header->GetImageScaleItem()->update();
  view_->SetColorScaleName(name);
  if (changed)
    emit SavedStateChanged_Signal();
}

void ImageCombinedViewWidget::OnShowScaleMenu()
{
  ImageScaleDialog dialog(this, this, view_);
  // Only an accepted dialog changes the colour scale name.
  if (dialog.exec() == QDialog::Accepted)
    SetColorScaleName(dialog.GetColorScaleName());
}

void ImageCombinedViewWidget::ShowContextMenu(QPoint const& position)
{
  // sender() tells which widget was right-clicked, because the position is in that widget's
  // coordinates. A direct call with no sender falls back to the view.
  auto* origin = qobject_cast<QWidget*>(sender());
  if (origin == nullptr)
    origin = view_;
  QMenu menu;
  QAction* scales = menu.addAction(QStringLiteral("ColorMap Scales"));
  connect(scales, &QAction::triggered, this, &ImageCombinedViewWidget::OnShowScaleMenu);
  // exec blocks until the menu closes, so the dialog slot runs inside it. The update after it then
  // repaints the frame.
  menu.exec(origin->mapToGlobal(position));
  update();
}
