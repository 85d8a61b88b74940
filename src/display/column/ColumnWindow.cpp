/*
 * Runs one column window: it owns the depth window that every track reads through a pointer,
 * creates tracks through the scroll area wrapper and decides which of them are shown. The zone,
 * depth, deviation and well sketch tracks are made at construction. Automatic tracks appear per
 * channel name as passes and time logs arrive, and user and image tracks are made on request.
 * Unless the user override is set, the total range is refitted to the union of the shown tracks'
 * data, and the scroll bar maps the view range into pixel units. Zooms, shifts and stretches go
 * into undo_redo_, and each shift or stretch drag is batched between its start and completed
 * calls. SavedStateChanged_Signal marks changes to the layout, names or ranges that the user
 * chose.
 */
#include "display/column/ColumnWindow.h"

#include "caliper/MFCaliperDataView.h"
#include "caliper/MfcFunctions.h"

#include "display/column/BaseCombinedViewWidget.h"
#include "display/column/BaseScaleView.h"
#include "display/column/CombinedDataViewWidget.h"
#include "display/column/ScrollAreaWrapper.h"
#include "display/column/WellSketchCombinedViewWidget.h"
#include "display/column/ZoneCombinedViewWidget.h"
#include "display/views/AutomaticDataView.h"
#include "display/views/BaseDataView.h"
#include "display/views/DepthAxis.h"
#include "display/views/DeviationDataView.h"
#include "display/views/ImageDataView.h"
#include "display/views/UserDataView.h"
#include "display/views/ZoneView.h"
#include "model/BaseDepthDataChannel.h"
#include "model/DepthLogPass.h"
#include "model/TimeLog.h"
#include "model/TimeLogDataChannel.h"
#include "model/core/Length.h"
#include "model/core/SettingsSingleton.h"
#include "model/core/UniqueName.h"
#include "survey/DirectionalSurveyData.h"
#include "well/WellSketchView.h"

#include <QInputDialog>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

// Names given to the fixed tracks that the constructor creates.
char const* const DEPTH_AXIS_NAME = "Depth";
char const* const ZONE_VIEW_NAME = "Z";
char const* const DEVIATION_DATA_VIEW_NAME = "Deviation";
char const* const WELL_SKETCH_VIEW_NAME = "Well Sketch";

// Mnemonics tried in this order by DisplayFirstCVWs when no data track is shown yet; automatic
// tracks under these names are shown before any others, up to that method's cap.
QList<QString> const DISPLAY_PRIORITY = {"SPIN", "SPI1", "CCLC", "SCVL", "WTEP", "CVEL", "WPRE",
                                         "PFC1", "PFC2", "GR",   "CCLD", "CCL",  "CFB",  "ILS",
                                         "LSPD", "XCAL", "YCAL", "QP",   "TEMP"};

namespace {

// Bottom minus top in metres. It is negative for an inverted interval and NaN or infinite when an
// end is not finite.
double Span(GenericInterval<Depth> const& interval)
{
  return interval.bottom.GetValue_metric() - interval.top.GetValue_metric();
}

// True only for a finite span that is strictly above zero. A top and bottom both at 100 m give 0
// and fail, and so does any interval with an infinite end.
bool HasFinitePositiveSpan(GenericInterval<Depth> const& interval)
{
  double const span = Span(interval);
  return std::isfinite(span) && span > 0.0;
}

// Truncates toward zero into 0 .. INT_MAX; NaN gives 0.
int ToScrollUnits(double value)
{
  // The negated comparison also catches NaN, because NaN compares false with everything.
  if (!(value > 0.0))
    return 0;
  // Clamps before the cast, because converting a double beyond INT_MAX to int is undefined
  // behaviour.
  if (value >= static_cast<double>(INT_MAX))
    return INT_MAX;
  return static_cast<int>(value);
}

}  // namespace

// The depth window is a member built before the body runs, so every track created below can be
// handed its address. undo_redo_ is given this column window.
ColumnWindow::ColumnWindow(int surveyKey, QList<Zone> const& perforations, QList<ZoneTrack> const& zoneTracks,
                           QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB,
                           PipeStringData const& pipeStrings, QList<WellComponent> const& components,
                           QList<Zone> const& interpretationZones, std::weak_ptr<DepthLogPass const>& currentLogPass,
                           DirectionalSurveyData const& surveyData)
  : QObject(nullptr),
    scroll_area_wrapper_(std::make_shared<ScrollAreaWrapper>()),
    survey_data_(surveyData),
    pipe_strings_(pipeStrings),
    survey_key_(surveyKey),
    current_log_pass_(currentLogPass),
    undo_redo_(this)
{
  // All mouse modes start off, so a drag neither zooms, defines zones, shifts nor stretches until
  // a toggle turns one on.
  base_view_widget_parameters_.SetVerticalZoomChecked(false);
  base_view_widget_parameters_.SetHorizontalZoomChecked(false);
  base_view_widget_parameters_.SetInterpretationZonesDefinitionChecked(false);
  base_view_widget_parameters_.SetShiftChecked(false);
  base_view_widget_parameters_.SetStretchChecked(false);

  // Until data arrives the column window scrolls over 0-5000 m, or 0-15000 ft.
  double const bottom = SettingsSingleton::Instance()->IsMetricDepth() ? 5000.0 : 15000.0;
  // Goes through the setter, which also replaces a view range with non-finite ends. The
  // default-constructed view therefore becomes the whole default range.
  base_view_widget_parameters_.SetTotalDisplayedDepthInterval(
    GenericInterval<Depth>(Depth(Length::FROM_SETTINGS_UNIT(0.0)), Depth(Length::FROM_SETTINGS_UNIT(bottom))));
  // The visible height is still 0 here, so the bar gets an empty range until
  // OnVisibleHeightChanged reports a height.
  UpdateScrollBar();
  RedrawAllViewWidgets();

  // Each fixed track is handed the address of the shared depth window and the survey data.
  CreateZoneView(perforations, zoneTracks, interpretationZones);
  scroll_area_wrapper_->CreateDepthView(this, QString::fromLatin1(DEPTH_AXIS_NAME), &base_view_widget_parameters_,
                                        survey_data_);
  scroll_area_wrapper_->CreateDeviationView(this, &base_view_widget_parameters_,
                                            QString::fromLatin1(DEVIATION_DATA_VIEW_NAME), markersA, markersB,
                                            survey_data_);
  CreateWellSketchView(pipeStrings, components);

  // Makes the fixed tracks visible; no data track exists yet.
  DisplayDefaultViews();

  // Wires the scroll area's events to the handlers below. The user track properties request is
  // forwarded unchanged as this window's own signal.
  ScrollAreaWrapper* wrapper = scroll_area_wrapper_.get();
  connect(wrapper, &ScrollAreaWrapper::OnShowEvent_Signal, this, &ColumnWindow::OnScrollAreaShowEvent);
  connect(wrapper, &ScrollAreaWrapper::OnScrollZoomEvent_Signal, this, &ColumnWindow::OnScrollZoomEvent);
  connect(wrapper, &ScrollAreaWrapper::OnscrollContentsBy_Signal, this, &ColumnWindow::OnscrollContentsBy);
  connect(wrapper, &ScrollAreaWrapper::ApplyShift_Signal, this, &ColumnWindow::OnShift);
  connect(wrapper, &ScrollAreaWrapper::ShiftStarted_Signal, this, &ColumnWindow::OnShiftStart);
  connect(wrapper, &ScrollAreaWrapper::ApplyStretch_Signal, this, &ColumnWindow::OnStretch);
  connect(wrapper, &ScrollAreaWrapper::ShowUserDataViewProperties_Signal, this,
          &ColumnWindow::ShowUserDataViewProperties_Signal);
  // Only a handle dragged by the user reports: setSizes() does not.
  if (QSplitter* splitter = wrapper->GetSplitter())
    connect(splitter, &QSplitter::splitterMoved, this, &ColumnWindow::SavedStateChanged_Signal);
}

ColumnWindow::~ColumnWindow()
{
  // The tracks report hiding while they are deleted; cut them off first so no
  // report reaches a column window that is half gone.
  for (BaseCombinedViewWidget* frame : FindAllCombinedViewWidgets()) {
    frame->disconnect(this);
    frame->GetBaseViewWidget()->disconnect(this);
    frame->GetBaseScaleView()->disconnect(this);
  }
  // The reset follows the disconnects. After it, FindAllCombinedViewWidgets and UpdateScrollBar
  // see a null wrapper and do nothing.
  scroll_area_wrapper_->disconnect(this);
  scroll_area_wrapper_.reset();
}

// --- Track creation -----------------------------------------------------------

BaseCombinedViewWidget* ColumnWindow::CreateDataView(QString const& name,
                                                     std::weak_ptr<DepthLogPass const> const& logPass,
                                                     QList<DepthMarker> const& markersA,
                                                     QList<DepthMarker> const& markersB, bool automatic)
{
  BaseCombinedViewWidget* frame = scroll_area_wrapper_->CreateDataView(
    this, name, &base_view_widget_parameters_, logPass, markersA, markersB, survey_data_, automatic);
  // An automatic track is left as the wrapper creates it and is not reported. Only a user track is
  // connected for dropped channels, shown and marked as a saved-state change.
  if (!automatic) {
    connect(frame, &BaseCombinedViewWidget::DataChannelDroppedOnUserDataView_Signal, this,
            &ColumnWindow::DataChannelDroppedOnUserDataView_Signal);
    frame->show();
    emit SavedStateChanged_Signal();
  }
  return frame;
}

// Same as CreateDataView, but hands out the inner view widget instead of its frame.
BaseViewWidget* ColumnWindow::CreateDataView_Public(QString const& name,
                                                    std::weak_ptr<DepthLogPass const> const& logPass,
                                                    QList<DepthMarker> const& markersA,
                                                    QList<DepthMarker> const& markersB, bool automatic)
{
  return CreateDataView(name, logPass, markersA, markersB, automatic)->GetBaseViewWidget();
}

BaseCombinedViewWidget* ColumnWindow::CreateImageView(QString const& name, QString const& colorScaleName,
                                                      DepthLogPass const* logPass, QString const& arrayMnemonic,
                                                      QList<DepthMarker> const& markersA,
                                                      QList<DepthMarker> const& markersB)
{
  BaseCombinedViewWidget* frame = scroll_area_wrapper_->CreateImageView(
    this, name, colorScaleName, &base_view_widget_parameters_, logPass, arrayMnemonic, markersA, markersB,
    survey_data_);
  // An image track is always the user's choice, so it is shown at once and reported as a
  // saved-state change.
  frame->show();
  emit SavedStateChanged_Signal();
  return frame;
}

BaseCombinedViewWidget* ColumnWindow::CreateZoneView(QList<Zone> const& perforations,
                                                     QList<ZoneTrack> const& zoneTracks,
                                                     QList<Zone> const& interpretationZones)
{
  BaseCombinedViewWidget* frame =
    scroll_area_wrapper_->CreateZoneView(this, &base_view_widget_parameters_, QString::fromLatin1(ZONE_VIEW_NAME),
                                         perforations, zoneTracks, interpretationZones, survey_data_);
  // The static_cast relies on the wrapper's CreateZoneView returning a ZoneCombinedViewWidget. A
  // zone click is handled the same way as a well component click.
  connect(static_cast<ZoneCombinedViewWidget*>(frame), &ZoneCombinedViewWidget::ZoneClicked_Signal, this,
          &ColumnWindow::OnWellComponentClicked);
  return frame;
}

BaseCombinedViewWidget* ColumnWindow::CreateWellSketchView(PipeStringData const& pipeStrings,
                                                           QList<WellComponent> const& components)
{
  BaseCombinedViewWidget* frame = scroll_area_wrapper_->CreateWellSketchView(
    this, &base_view_widget_parameters_, QString::fromLatin1(WELL_SKETCH_VIEW_NAME), pipeStrings, components,
    survey_data_);
  // The static_cast relies on the wrapper returning a WellSketchCombinedViewWidget.
  connect(static_cast<WellSketchCombinedViewWidget*>(frame), &WellSketchCombinedViewWidget::WellComponentClicked_Signal,
          this, &ColumnWindow::OnWellComponentClicked);
  return frame;
}

// Turns a clicked measured-depth interval into an overlay that also carries vertical depths,
// looked up separately for each end from the survey trajectory.
void ColumnWindow::OnWellComponentClicked(GenericInterval<Depth> const& measuredDepth, QString const& description)
{
  // Each end stays infinite when the survey cannot give its vertical depth.
  GenericInterval<Depth> verticalDepth;
  if (auto const top = survey_data_.InterpolateWellTrajectory(measuredDepth.top))
    verticalDepth.top = top->tvd;
  if (auto const bottom = survey_data_.InterpolateWellTrajectory(measuredDepth.bottom))
    verticalDepth.bottom = bottom->tvd;
  scroll_area_wrapper_->AddOverlay(measuredDepth, verticalDepth, description);
}

// --- Naming and lookup ----------------------------------------------------------

QString ColumnWindow::GenerateUniqueViewWidgetName(QString const& wanted) const
{
  // The frames are collected once, so the predicate that GenerateUniqueName calls for each
  // candidate does not walk the splitter again. A candidate counts as taken when any track of any
  // kind, hidden or not, carries that name.
  QList<BaseCombinedViewWidget const*> const frames = FindAllCombinedViewWidgets();
  return Corevantis::GenerateUniqueName(wanted, [&frames](QString const& name) {
    return std::any_of(frames.begin(), frames.end(),
                       [&name](BaseCombinedViewWidget const* frame) { return frame->GetBaseViewWidgetName() == name; });
  });
}

QString ColumnWindow::RenameUserDataView(QString const& oldName, QString const& newName)
{
  // The track being renamed still carries its old name while the unique name is generated, so the
  // old name counts as taken. If no user track has the old name, the generated name is still
  // returned, but nothing is renamed or reported.
  QString const unique = GenerateUniqueViewWidgetName(newName);
  if (UserDataView* view = FindUserDataView(oldName)) {
    view->SetName(unique);
    emit SavedStateChanged_Signal();
  }
  return unique;
}

QString ColumnWindow::RenameImageDataView(QString const& oldName, QString const& newName)
{
  QString const unique = GenerateUniqueViewWidgetName(newName);
  // Only the first image track with the old name is renamed.
  for (ImageDataView* view : FindAllImageDataViewWidgets()) {
    if (view->GetName() == oldName) {
      view->SetName(unique);
      emit SavedStateChanged_Signal();
      break;
    }
  }
  return unique;
}

BaseCombinedViewWidget* ColumnWindow::FindCombinedViewWidget(QString const& name)
{
  // Returns the first track of any kind with this name, hidden tracks included, or null.
  for (BaseCombinedViewWidget* frame : FindAllCombinedViewWidgets())
    if (frame->GetBaseViewWidgetName() == name)
      return frame;
  return nullptr;
}

BaseCombinedViewWidget* ColumnWindow::FindCombinedViewWidget(QString const& kind, QString const& name)
{
  // Matches the view's object name, which tells the kind of track, as well as its name, because a
  // user track and an automatic track may share a name.
  for (BaseCombinedViewWidget* frame : FindAllCombinedViewWidgets())
    if (frame->GetBaseViewWidgetObjectName() == kind && frame->GetBaseViewWidgetName() == name)
      return frame;
  return nullptr;
}

QList<BaseCombinedViewWidget*> ColumnWindow::FindAllCombinedViewWidgets()
{
  // Tracks come in splitter order, hidden ones included. Null entries are skipped, and a reset
  // wrapper gives an empty list.
  QList<BaseCombinedViewWidget*> frames;
  if (!scroll_area_wrapper_)
    return frames;
  for (int i = 0; i < scroll_area_wrapper_->GetSplitterCount(); ++i)
    if (BaseCombinedViewWidget* frame = scroll_area_wrapper_->GetSplitterWidget(i))
      frames.append(frame);
  return frames;
}

QList<BaseCombinedViewWidget const*> ColumnWindow::FindAllCombinedViewWidgets() const
{
  // Const twin of the lookup above, with the same order and rules.
  QList<BaseCombinedViewWidget const*> frames;
  if (!scroll_area_wrapper_)
    return frames;
  ScrollAreaWrapper const* wrapper = scroll_area_wrapper_.get();
  for (int i = 0; i < wrapper->GetSplitterCount(); ++i)
    if (BaseCombinedViewWidget const* frame = wrapper->GetSplitterWidget(i))
      frames.append(frame);
  return frames;
}

QList<BaseCombinedViewWidget*> ColumnWindow::FindAllVisibleCombinedViewWidgets()
{
  // isHidden checks the widget's own hidden flag, so a track counts as shown even while the whole
  // window is off screen.
  QList<BaseCombinedViewWidget*> frames;
  for (BaseCombinedViewWidget* frame : FindAllCombinedViewWidgets())
    if (!frame->isHidden())
      frames.append(frame);
  return frames;
}

QList<BaseDataView*> ColumnWindow::FindAllDataViews()
{
  // Delegates to the wrapper and returns an empty list once the wrapper is reset.
  if (!scroll_area_wrapper_)
    return {};
  return scroll_area_wrapper_->FindAllBaseDataViews();
}

QList<AutomaticDataView*> ColumnWindow::FindAllAutomaticDataViews()
{
  QList<AutomaticDataView*> views;
  // qobject_cast keeps automatic tracks only, so a user track with a mnemonic's name is never
  // returned from here.
  for (BaseCombinedViewWidget* frame : FindAllCombinedViewWidgets())
    if (auto* view = qobject_cast<AutomaticDataView*>(frame->GetBaseViewWidget()))
      views.append(view);
  return views;
}

QList<UserDataView*> ColumnWindow::FindAllUserDataViewWidgets()
{
  QList<UserDataView*> views;
  // Collects the user tracks in splitter order.
  for (BaseCombinedViewWidget* frame : FindAllCombinedViewWidgets())
    if (auto* view = qobject_cast<UserDataView*>(frame->GetBaseViewWidget()))
      views.append(view);
  return views;
}

QList<UserDataView const*> ColumnWindow::FindAllUserDataViewWidgets() const
{
  QList<UserDataView const*> views;
  for (BaseCombinedViewWidget const* frame : FindAllCombinedViewWidgets())
    if (auto const* view = qobject_cast<UserDataView const*>(frame->GetBaseViewWidget()))
      views.append(view);
  return views;
}

QList<ImageDataView*> ColumnWindow::FindAllImageDataViewWidgets()
{
  QList<ImageDataView*> views;
  for (BaseCombinedViewWidget* frame : FindAllCombinedViewWidgets())
    if (auto* view = qobject_cast<ImageDataView*>(frame->GetBaseViewWidget()))
      views.append(view);
  return views;
}

UserDataView* ColumnWindow::FindUserDataView(QString const& name)
{
  // Returns the first user track with this name, or null.
  for (UserDataView* view : FindAllUserDataViewWidgets())
    if (view->GetName() == name)
      return view;
  return nullptr;
}

UserDataView const* ColumnWindow::FindUserDataView(QString const& name) const
{
  for (UserDataView const* view : FindAllUserDataViewWidgets())
    if (view->GetName() == name)
      return view;
  return nullptr;
}

AutomaticDataView* ColumnWindow::FindAutomaticDataView(QString const& name)
{
  // Returns the first automatic track with this name, or null. Channels arriving under that name
  // are routed to this track.
  for (AutomaticDataView* view : FindAllAutomaticDataViews())
    if (view->GetName() == name)
      return view;
  return nullptr;
}

bool ColumnWindow::ContainsMfcDataViews() const
{
  // True when the wrapper finds at least one view with the caliper object name.
  return !scroll_area_wrapper_->FindViewWidgets(MFCaliperDataView::OBJECT_NAME_).isEmpty();
}

// --- Passes and time logs arriving ------------------------------------------------

void ColumnWindow::AddImportedDepthLog(DepthLogPass const* pass,
                                       std::weak_ptr<DepthLogPass const> const& currentLogPass,
                                       QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB)
{
  // Channels go into the automatic tracks first, so the track choices below already see the new
  // tracks.
  UpdateAutomaticDataViews(pass, currentLogPass, markersA, markersB);
  // A pass with caliper fingers shows its caliper tracks instead of the first
  // tracks.
  QList<QString> const mfcMnems = pass != nullptr ? MfcFunctions::ContainsMFCData(*pass) : QList<QString>();
  if (mfcMnems.isEmpty()) {
    ShowArrivedData();
    return;
  }
  // A caliper pass skips DisplayFirstCVWs: only its caliper tracks and the fixed tracks are shown,
  // then the range is refitted and brought fully into view.
  UpdateMFCDataViews(pass, mfcMnems, markersA, markersB);
  DisplayDefaultViews();
  OnVisibleWidgetsChanged();
  OnZoomHome();
}

void ColumnWindow::AddRestoredDepthLog(DepthLogPass const* pass,
                                       std::weak_ptr<DepthLogPass const> const& currentLogPass,
                                       QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB)
{
  // Unlike an import, a restore shows no track and neither refits nor resets the view.
  UpdateAutomaticDataViews(pass, currentLogPass, markersA, markersB);
}

void ColumnWindow::OnTimeLogAdded(std::weak_ptr<TimeLog const> const& timeLog,
                                  std::weak_ptr<DepthLogPass const> const& currentLogPass,
                                  QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB)
{
  UpdateAutomaticDataViews(timeLog, currentLogPass, markersA, markersB);
  ShowArrivedData();
}

void ColumnWindow::AddRestoredTimeLog(std::weak_ptr<TimeLog const> const& timeLog,
                                      std::weak_ptr<DepthLogPass const> const& currentLogPass,
                                      QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB)
{
  // Unlike OnTimeLogAdded, a restore only fills the tracks and leaves visibility and the view as
  // they are.
  UpdateAutomaticDataViews(timeLog, currentLogPass, markersA, markersB);
}

bool ColumnWindow::HasNoDataOfItsOwn()
{
  // The deviation track is created with the window. A lone deviation view therefore still counts
  // as a window that has no data of its own.
  QList<BaseDataView*> const views = FindAllDataViews();
  return views.isEmpty() || (views.size() == 1 && views.front()->objectName() == DeviationDataView::OBJECT_NAME_);
}

void ColumnWindow::RefitWhenWithoutData()
{
  // In a window without data of its own, the user override is dropped so that arriving data can
  // set the total range. The refit here runs before any channel is added and only takes effect if
  // shown tracks already report depths.
  if (HasNoDataOfItsOwn()) {
    override_automatic_displayed_interval_ = false;
    OnVisibleWidgetDataChanged();
  }
}

void ColumnWindow::ShowArrivedData()
{
  // DisplayFirstCVWs picks tracks only when no data track is shown yet, so an existing choice
  // survives new data.
  DisplayFirstCVWs();
  DisplayDefaultViews();
  // Shown tracks report themselves only while the window is on screen; fit
  // here so that a window in the background shows the new data as well.
  OnVisibleWidgetsChanged();
  // Brings the whole refitted total range into view as one undo step.
  OnZoomHome();
}

void ColumnWindow::UpdateAutomaticDataViews(DepthLogPass const* pass,
                                            std::weak_ptr<DepthLogPass const> const& currentLogPass,
                                            QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB)
{
  // A null pass adds nothing and leaves the override flag as it is.
  if (pass == nullptr)
    return;
  RefitWhenWithoutData();
  // Looked up per channel, so a mnemonic repeated within the pass joins the
  // track its first channel created, and only automatic tracks take channels
  // here (a user track may carry a mnemonic's name too).
  QList<QString> const names = pass->GetDataChannelNames();
  for (int i = 0; i < names.size(); ++i) {
    if (AutomaticDataView* view = FindAutomaticDataView(names[i]))
      AddDepthDataChannelToDataView(view, pass->GetDataChannel(i));
    else
      CreateAutomaticDataView_AddDepthDataByMnem(pass, names[i], currentLogPass, markersA, markersB, i);
  }
}

void ColumnWindow::UpdateAutomaticDataViews(std::weak_ptr<TimeLog const> const& timeLog,
                                            std::weak_ptr<DepthLogPass const> const& currentLogPass,
                                            QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB)
{
  std::shared_ptr<TimeLog const> const log = timeLog.lock();
  // The time log may already be gone; then nothing changes.
  if (!log)
    return;
  RefitWhenWithoutData();
  QList<QString> const names = log->GetDataChannelNames();
  for (int i = 0; i < names.size(); ++i) {
    QString trackName = names[i];
    // A channel ending in _SL goes into the track named without that ending, so GR_SL and GR share
    // the GR track.
    QString const postfix = CheckForTimeLogPostFix(trackName);
    if (!postfix.isEmpty())
      trackName.remove(QRegularExpression(QRegularExpression::escape(postfix) + QStringLiteral("$")));
    if (AutomaticDataView* view = FindAutomaticDataView(trackName))
      AddTimeDataChannelToDataView(view, log->GetDataChannel(i));
    else
      CreateAutomaticDataView_AddTimeDataByMnem(timeLog, trackName, names[i], currentLogPass, markersA, markersB, i);
  }
}

void ColumnWindow::CreateAutomaticDataView_AddDepthDataByMnem(DepthLogPass const* pass, QString const& mnemonic,
                                                              std::weak_ptr<DepthLogPass const> const& currentLogPass,
                                                              QList<DepthMarker> const& markersA,
                                                              QList<DepthMarker> const& markersB, int channelIndex)
{
  // The track is created before the index is checked, so it exists even when no channel is added
  // to it below.
  BaseCombinedViewWidget* frame = CreateDataView(mnemonic, currentLogPass, markersA, markersB, true);
  // A negative channelIndex asks for a lookup by mnemonic. A failed lookup, or an index past the
  // channel count, adds nothing.
  int const index = channelIndex >= 0 ? channelIndex : pass->FindDataChannelByMnem(mnemonic);
  if (index < 0 || index >= static_cast<int>(pass->GetDataChannelCount()))
    return;
  // qobject_cast passes only a frame whose view is a data view.
  if (auto* view = qobject_cast<BaseDataView*>(frame->GetBaseViewWidget()))
    AddDepthDataChannelToDataView(view, pass->GetDataChannel(index));
}

void ColumnWindow::CreateAutomaticDataView_AddTimeDataByMnem(std::weak_ptr<TimeLog const> const& timeLog,
                                                             QString trackName, QString const& mnemonic,
                                                             std::weak_ptr<DepthLogPass const> const& currentLogPass,
                                                             QList<DepthMarker> const& markersA,
                                                             QList<DepthMarker> const& markersB, int channelIndex)
{
  std::shared_ptr<TimeLog const> const log = timeLog.lock();
  if (!log)
    return;
  BaseCombinedViewWidget* frame = CreateDataView(trackName, currentLogPass, markersA, markersB, true);
  // Same index rule as for a depth pass: a negative index looks the channel up by its full name,
  // not by the track name.
  int const index = channelIndex >= 0 ? channelIndex : log->FindDataChannelByMnem(mnemonic);
  if (index < 0 || index >= static_cast<int>(log->GetDataChannelCount()))
    return;
  if (auto* view = qobject_cast<BaseDataView*>(frame->GetBaseViewWidget()))
    AddTimeDataChannelToDataView(view, log->GetDataChannel(index));
}

QString ColumnWindow::CheckForTimeLogPostFix(QString const& channelName) const
{
  // Built once on the first call; C++ makes the initialisation of a static local thread-safe.
  static QRegularExpression const postfix(QStringLiteral("_SL$"));
  // Returns the ending to strip, or an empty string when the name has none.
  return postfix.match(channelName).hasMatch() ? QStringLiteral("_SL") : QString();
}

void ColumnWindow::DisplayDefaultViews()
{
  // Shows the fixed tracks by kind and never hides any track.
  for (BaseCombinedViewWidget* frame : FindAllCombinedViewWidgets()) {
    QString const kind = frame->GetBaseViewWidgetObjectName();
    if (kind == DepthAxis::OBJECT_NAME_ || kind == DeviationDataView::OBJECT_NAME_ ||
        kind == WellSketchView::OBJECT_NAME_ || kind == ZoneView::OBJECT_NAME_)
      frame->show();
  }
}

void ColumnWindow::DisplayFirstCVWs()
{
  QList<BaseCombinedViewWidget*> const frames = FindAllCombinedViewWidgets();
  // Does nothing as soon as any automatic, user or caliper track is shown.
  for (BaseCombinedViewWidget const* frame : frames) {
    QString const kind = frame->GetBaseViewWidgetObjectName();
    if (!frame->isHidden() &&
        (kind == AutomaticDataView::OBJECT_NAME_ || kind == UserDataView::OBJECT_NAME_ ||
         kind == MFCaliperDataView::OBJECT_NAME_))
      return;
  }
  // At most five tracks are shown, or fewer when the window has fewer tracks. The count includes
  // the fixed tracks: four fixed and three automatic tracks give seven, so the cap stays at five.
  int const n = std::min(static_cast<int>(frames.size()), 5);
  int shown = 0;
  for (QString const& mnemonic : DISPLAY_PRIORITY) {
    if (shown >= n)
      break;
    // Only automatic tracks: a hidden user track of a priority name is the
    // user's own and stays as it is.
    if (BaseCombinedViewWidget* frame = FindCombinedViewWidget(AutomaticDataView::OBJECT_NAME_, mnemonic)) {
      frame->show();
      ++shown;
    }
  }
  // The remaining slots go to the splitter positions starting at the number already filled. With
  // two priority tracks shown and a cap of five, positions 2, 3 and 4 are shown, whatever tracks
  // sit there.
  for (int position = shown; position < n; ++position)
    if (BaseCombinedViewWidget* frame = scroll_area_wrapper_->GetSplitterWidget(position))
      frame->show();
}

void ColumnWindow::UpdateVisibleViewWidgets(QList<QString> const& names)
{
  // An empty kind in each pair lets a track of any kind with that name match.
  QList<QPair<QString, QString>> tracks;
  for (QString const& name : names)
    tracks.append(qMakePair(QString(), name));
  UpdateVisibleViewWidgets(tracks);
}

void ColumnWindow::UpdateVisibleViewWidgets(QList<QPair<QString, QString>> const& tracks)
{
  // A track matches on its name, and also on its kind when the pair gives one.
  auto matches = [](BaseCombinedViewWidget const* frame, QPair<QString, QString> const& track) {
    return frame->GetBaseViewWidgetName() == track.second &&
           (track.first.isEmpty() || frame->GetBaseViewWidgetObjectName() == track.first);
  };
  // The shown tracks already being these, in this order (and no hidden one
  // asked for), there is nothing to change, and nothing to mark.
  QList<BaseCombinedViewWidget*> const shown = FindAllVisibleCombinedViewWidgets();
  bool unchanged = shown.size() == tracks.size();
  for (int i = 0; unchanged && i < shown.size(); ++i)
    unchanged = matches(shown[i], tracks[i]);
  for (BaseCombinedViewWidget const* frame : FindAllCombinedViewWidgets())
    if (unchanged && frame->isHidden())
      unchanged = std::none_of(tracks.begin(), tracks.end(),
                               [&](QPair<QString, QString> const& track) { return matches(frame, track); });
  if (unchanged)
    return;

  // Every track not asked for is hidden, the fixed tracks included.
  for (BaseCombinedViewWidget* frame : FindAllCombinedViewWidgets())
    if (std::none_of(tracks.begin(), tracks.end(),
                     [&](QPair<QString, QString> const& track) { return matches(frame, track); }))
      frame->hide();

  // The track list is taken again after hiding, and the sizes are read in the same splitter order,
  // so index i names the same track in both lists.
  QList<BaseCombinedViewWidget*> frames = FindAllCombinedViewWidgets();
  QList<int> sizes = scroll_area_wrapper_->GetSplitterSizes();
  int const count = static_cast<int>(tracks.size());
  // Walks the requested tracks from last to first and inserts each at position 0, so they end up
  // in the requested order. For A, B, C, the track C goes in first, then B in front of it, then A.
  for (int t = count - 1; t >= 0; --t) {
    // Every frame matching track t is moved. With an empty kind, a name carried by two tracks
    // brings both of them forward.
    for (int i = 0; i < frames.size(); ++i) {
      BaseCombinedViewWidget* frame = frames[i];
      if (!matches(frame, tracks[t]))
        continue;
      // A track collapsed to zero width gets a width back. A MinimumExpanding view takes its size
      // hint; any other takes an equal share, for example 300 px of a 1200 px wrapper when four
      // tracks are requested.
      if (i < sizes.size() && sizes[i] == 0) {
        bool const narrow =
          frame->GetBaseViewWidget()->sizePolicy().horizontalPolicy() == QSizePolicy::MinimumExpanding;
        sizes[i] = narrow ? frame->sizeHint().width() : scroll_area_wrapper_->GetWidth() / count;
      }
      // The local frames and sizes lists are moved the same way, so they keep mirroring the
      // splitter while the loop goes on.
      scroll_area_wrapper_->InsertSplitterWidget(0, frame);
      frame->show();
      frames.move(i, 0);
      if (i < sizes.size())
        sizes.move(i, 0);
    }
  }
  // Sizes are applied once after all the moves. Setting sizes does not report a handle drag, so
  // the saved-state signal is sent here explicitly.
  scroll_area_wrapper_->SetSplitterSizes(sizes);
  OnVisibleWidgetsChanged();
  emit SavedStateChanged_Signal();
}

// --- Channels in tracks -------------------------------------------------------------

bool ColumnWindow::AddDepthDataChannelToDataView(QString const& automaticTrackName,
                                                 std::weak_ptr<BaseDepthDataChannel const> channel)
{
  // Returns false when no automatic track has this name; user tracks are not looked up.
  AutomaticDataView* view = FindAutomaticDataView(automaticTrackName);
  if (view == nullptr)
    return false;
  return AddDepthDataChannelToDataView(view, std::move(channel));
}

bool ColumnWindow::AddDepthDataChannelToDataView(BaseDataView* view, std::weak_ptr<BaseDepthDataChannel const> channel)
{
  // The first member of the returned pair tells whether the channel was added.
  bool const added = view->AssignDepthDataChannel(std::move(channel)).first;
  // Refreshes only when the track's frame is shown. A hidden track does not count toward the total
  // range, so refitting for it would change nothing.
  if (view->parentWidget() != nullptr && !view->parentWidget()->isHidden())
    Refresh();
  ReportUserTrackChannelAdded(view, added);
  return added;
}

bool ColumnWindow::AddTimeLogDataChannelToDataView(QString const& automaticTrackName,
                                                   std::weak_ptr<TimeLogDataChannel const> channel)
{
  AutomaticDataView* view = FindAutomaticDataView(automaticTrackName);
  if (view == nullptr)
    return false;
  return AddTimeDataChannelToDataView(view, std::move(channel));
}

bool ColumnWindow::AddTimeDataChannelToDataView(BaseDataView* view, std::weak_ptr<TimeLogDataChannel const> channel)
{
  // Same rule as for depth channels: refresh only for a shown track, and report the change only
  // for a user track.
  bool const added = view->AssignTimeDataChannel(std::move(channel));
  if (view->parentWidget() != nullptr && !view->parentWidget()->isHidden())
    Refresh();
  ReportUserTrackChannelAdded(view, added);
  return added;
}

void ColumnWindow::ReportUserTrackChannelAdded(BaseDataView const* view, bool added)
{
  // Automatic tracks fill themselves as data arrives; only a user track's
  // channels are the user's choice.
  if (added && qobject_cast<UserDataView const*>(view) != nullptr)
    emit SavedStateChanged_Signal();
}

// Reports a change whenever the user track exists, even if it did not hold the channel. The
// refresh runs whether or not the track was found.
void ColumnWindow::RemoveDataFromUserDataView(QString const& name, DataChannelIdentifier const& channel)
{
  if (UserDataView* view = FindUserDataView(name)) {
    view->RemoveDepthDataChannel(channel);
    emit SavedStateChanged_Signal();
  }
  Refresh();
}

void ColumnWindow::DeleteDependencies(DataChannelIdentifier const& identifier)
{
  // Each data view drops what depends on the identifier and returns how many channels it has left.
  for (BaseDataView* view : FindAllDataViews()) {
    int const left = view->DeleteDependencies(identifier);
    QString const kind = view->objectName();
    // Automatic, caliper and image tracks left with no channels are deleted. User tracks stay even
    // when empty, because their layout is the user's choice.
    if (left == 0 && (kind == AutomaticDataView::OBJECT_NAME_ || kind == MFCaliperDataView::OBJECT_NAME_ ||
                      kind == ImageDataView::OBJECT_NAME_))
      if (auto* frame = qobject_cast<BaseCombinedViewWidget*>(view->parentWidget()))
        DeleteTrackFrame(frame);
  }
  // The refit and scale heights are refreshed once, after all deletions.
  Refresh();
}

void ColumnWindow::DeleteCustomDataView(QString const& name)
{
  bool deleted = false;
  // The loop walks a returned copy of the track list, so deleting frames inside it does not
  // disturb the iteration.
  for (BaseCombinedViewWidget* frame : FindAllCombinedViewWidgets()) {
    QString const kind = frame->GetBaseViewWidgetObjectName();
    // Only user and image tracks are deleted by name; automatic and fixed tracks with that name
    // stay.
    if (frame->GetBaseViewWidgetName() == name &&
        (kind == UserDataView::OBJECT_NAME_ || kind == ImageDataView::OBJECT_NAME_)) {
      DeleteTrackFrame(frame);
      deleted = true;
    }
  }
  // The refit runs even when nothing was deleted.
  OnVisibleWidgetDataChanged();
  if (deleted)
    emit SavedStateChanged_Signal();
}

// The frame is hidden and cut off from this window before deletion, so nothing it reports while
// being destroyed reaches a slot here.
void ColumnWindow::DeleteTrackFrame(BaseCombinedViewWidget* frame)
{
  frame->hide();
  frame->disconnect(this);
  frame->GetBaseViewWidget()->disconnect(this);
  frame->GetBaseScaleView()->disconnect(this);
  delete frame;
}

void ColumnWindow::UpdateScalesForAllUserDataViews()
{
  for (UserDataView* view : FindAllUserDataViewWidgets()) {
    // Reads each user track's scales and sets them back unchanged, so each view goes through its
    // scale setter again.
    std::vector<std::shared_ptr<ScaleItemParameters>> const scales = view->GetScales();
    view->SetScales(scales);
  }
}

void ColumnWindow::ForceRedraw()
{
  // Reaches every data view, hidden ones too, unlike RedrawAllViewWidgets, which redraws only the
  // shown frames.
  for (BaseDataView* view : FindAllDataViews())
    view->ForceRedraw();
}

void ColumnWindow::Refresh()
{
  // Evens out the scale header heights, then refits the total range to the shown tracks.
  OnScaleHeightChanged();
  OnVisibleWidgetDataChanged();
}

// --- Depth window -------------------------------------------------------------------

GenericInterval<Depth> ColumnWindow::GetViewDepth() const
{
  return base_view_widget_parameters_.GetViewDepthInterval();
}

GenericInterval<Depth> ColumnWindow::GetTotalDisplayedInterval() const
{
  return base_view_widget_parameters_.GetTotalDisplayedDepthInterval();
}

void ColumnWindow::SetTotalDisplayedInterval(GenericInterval<Depth> const& interval)
{
  // An inverted, empty or single-depth range would leave nothing to scroll or zoom.
  if (!HasFinitePositiveSpan(interval))
    return;
  // The change is reported only if the stored total really differs, so setting the same range
  // again stays silent.
  GenericInterval<Depth> const before = GetTotalDisplayedInterval();
  base_view_widget_parameters_.SetTotalDisplayedDepthInterval(interval);
  UpdateScrollBar();
  RedrawAllViewWidgets();
  if (GetTotalDisplayedInterval() != before)
    emit SavedStateChanged_Signal();
}

void ColumnWindow::SetVisibleDepthInterval(GenericInterval<Depth> const& interval)
{
  // Stores the view as given, with no clamping and no zoom-level check.
  base_view_widget_parameters_.SetViewDepthInterval(interval);
  RedrawAllViewWidgets();
  // Undo and redo replace the view range; the bar must follow or the next
  // scroll step would start from the old position.
  UpdateScrollBar();
}

void ColumnWindow::SetOverrideAutomaticDisplayedInterval(bool override_)
{
  // Reported when the flag changed, or when turning it off made the refit move the total.
  bool const changed = override_automatic_displayed_interval_ != override_;
  GenericInterval<Depth> const before = GetTotalDisplayedInterval();
  override_automatic_displayed_interval_ = override_;
  // Turning the override off refits at once. Turning it on keeps the current total until
  // SetTotalDisplayedInterval changes it.
  if (!override_)
    OnVisibleWidgetDataChanged();
  if (changed || GetTotalDisplayedInterval() != before)
    emit SavedStateChanged_Signal();
}

// Returns the union of the depth intervals of all shown tracks that report one. Tracks at 100-500
// m and 300-900 m give 100-900 m. The result is empty when no shown track reports an interval.
std::optional<GenericInterval<Depth>> ColumnWindow::GetTotalVisibleDepthInterval() const
{
  // Starting from +infinity at the top and -infinity at the bottom lets the first interval replace
  // both ends.
  double top = std::numeric_limits<double>::infinity();
  double bottom = -std::numeric_limits<double>::infinity();
  bool any = false;
  for (BaseCombinedViewWidget const* frame : FindAllCombinedViewWidgets()) {
    if (frame->isHidden())
      continue;
    std::optional<GenericInterval<Depth>> const interval = frame->GetDepthInterval();
    if (!interval)
      continue;
    any = true;
    double const t = interval->top.GetValue_metric();
    double const b = interval->bottom.GetValue_metric();
    if (t < top)
      top = t;
    if (b > bottom)
      bottom = b;
  }
  if (!any)
    return std::nullopt;
  return GenericInterval<Depth>(Depth(top), Depth(bottom));
}

void ColumnWindow::OnVisibleWidgetDataChanged()
{
  // With the override set, the total range stays as the user set it.
  if (override_automatic_displayed_interval_)
    return;
  std::optional<GenericInterval<Depth>> const visible = GetTotalVisibleDepthInterval();
  // A union of one depth (a time log, a one-sample pass) is no range to show.
  if (!visible || !HasFinitePositiveSpan(*visible))
    return;
  // The setter also resets the view to the whole total range when the old view no longer lies
  // inside the new total.
  base_view_widget_parameters_.SetTotalDisplayedDepthInterval(*visible);
  UpdateScrollBar();
  RedrawAllViewWidgets();
}

void ColumnWindow::OnVisibleWidgetsChanged()
{
  OnScaleHeightChanged();
  OnVisibleWidgetDataChanged();
}

void ColumnWindow::OnScaleHeightChanged()
{
  // Gives every shown scale header the height of the tallest one. Pinning both the minimum and the
  // maximum height fixes them at that value so the headers line up.
  QList<BaseCombinedViewWidget*> const frames = FindAllVisibleCombinedViewWidgets();
  int height = 0;
  for (BaseCombinedViewWidget const* frame : frames)
    height = std::max(height, frame->GetBaseScaleView()->sizeHint().height());
  for (BaseCombinedViewWidget* frame : frames) {
    frame->GetBaseScaleView()->setMinimumHeight(height);
    frame->GetBaseScaleView()->setMaximumHeight(height);
  }
}

void ColumnWindow::UpdateScrollBar()
{
  // During and after destruction the wrapper is null, and there is no bar to update.
  if (!scroll_area_wrapper_)
    return;
  GenericInterval<Depth> const& total = base_view_widget_parameters_.GetTotalDisplayedDepthInterval();
  GenericInterval<Depth> const& view = base_view_widget_parameters_.GetViewDepthInterval();
  int const height = base_view_widget_parameters_.GetVisibleHeightPixels();
  double const totalSpan = Span(total);
  double const viewSpan = Span(view);
  // Nothing to scroll: the view shows all, a range is degenerate, or the views
  // have not reported a height yet.
  if (height <= 0 || !HasFinitePositiveSpan(total) || !HasFinitePositiveSpan(view) || totalSpan <= viewSpan) {
    scroll_area_wrapper_->SetScrollBarRange(0, 0);
    scroll_area_wrapper_->SetScrollBarPosition(0);
    return;
  }
  // The bar counts the hidden remainder in view pixels. With a total of 0-1000 m, a view of
  // 100-300 m and a height of 500 px, the ratio is 5, the maximum is 500 × 4 = 2000, the fraction
  // is 100/800 and the position is 250.
  double const ratio = totalSpan / viewSpan;
  int const maximum = ToScrollUnits(height * (ratio - 1.0));
  double const fraction = (view.top.GetValue_metric() - total.top.GetValue_metric()) / (totalSpan - viewSpan);
  float const position = static_cast<float>(maximum) * static_cast<float>(fraction);
  scroll_area_wrapper_->SetScrollBarRange(0, maximum);
  // The position is capped at the maximum, since float rounding of the product could step past it.
  // ToScrollUnits keeps a huge ratio from overflowing the int range.
  scroll_area_wrapper_->SetScrollBarPosition(std::min(ToScrollUnits(static_cast<double>(position)), maximum));
}

void ColumnWindow::OnVisibleHeightChanged(int height)
{
  // Repeated heights are ignored, so only a real change recomputes the bar range.
  if (height == base_view_widget_parameters_.GetVisibleHeightPixels())
    return;
  base_view_widget_parameters_.SetVisibleHeightPixels(height);
  UpdateScrollBar();
}

// The scroll deltas are ignored; the bar value alone sets the position.
void ColumnWindow::OnscrollContentsBy(int, int)
{
  int const height = base_view_widget_parameters_.GetVisibleHeightPixels();
  // With no height yet there is no mapping from pixels to depth.
  if (height <= 0)
    return;
  GenericInterval<Depth> const& total = base_view_widget_parameters_.GetTotalDisplayedDepthInterval();
  double const viewSpan = Span(base_view_widget_parameters_.GetViewDepthInterval());
  int const value = scroll_area_wrapper_->GetScrollBarValue();
  // This is the inverse of UpdateScrollBar, and the view span is kept. With a 200 m view over 500
  // px, bar value 250 puts the top 100 m below the total top.
  double const top = total.top.GetValue_metric() + (viewSpan / height) * value;
  base_view_widget_parameters_.SetViewDepthInterval(GenericInterval<Depth>(Depth(top), Depth(top + viewSpan)));
  RedrawAllViewWidgets();
}

Depth ColumnWindow::ConvertYValueToDepth(unsigned int y) const
{
  // Row 0 is the view top and row height − 1 is the view bottom. With a view of 100-300 m over 201
  // rows, each row is 1 m, so row 50 is 150 m.
  GenericInterval<Depth> const& view = base_view_widget_parameters_.GetViewDepthInterval();
  int const height = base_view_widget_parameters_.GetVisibleHeightPixels();
  double const top = view.top.GetValue_metric();
  // With one row or no height there is no span per row, and every row maps to the view top.
  if (height <= 1)
    return Depth(top);
  float const metresPerRow = static_cast<float>(Span(view) / (height - 1));
  return Depth(top + static_cast<double>(metresPerRow * static_cast<float>(y)));
}

void ColumnWindow::ViewChanged()
{
  // The bar follows the new view, then the shown tracks redraw.
  UpdateScrollBar();
  RedrawAllViewWidgets();
}

void ColumnWindow::OnZoomIn()
{
  // The zoom happens before the command is recorded, so the command holds both the old and the new
  // range.
  GenericInterval<Depth> const old = GetViewDepth();
  base_view_widget_parameters_.ApplyZoom(zoom_factor_);
  ViewChanged();
  undo_redo_.InsertVerticalZoomCommand(this, old, GetViewDepth());
}

void ColumnWindow::OnZoomOut()
{
  GenericInterval<Depth> const old = GetViewDepth();
  // Zooming out uses the reciprocal of the zoom factor about the same centre.
  base_view_widget_parameters_.ApplyZoom(1.0f / zoom_factor_);
  ViewChanged();
  undo_redo_.InsertVerticalZoomCommand(this, old, GetViewDepth());
}

void ColumnWindow::OnZoomHome()
{
  // The jump to the whole range and the horizontal scale reset form one batch, so a single undo
  // reverts both.
  undo_redo_.StartBatch();
  GenericInterval<Depth> const old = GetViewDepth();
  base_view_widget_parameters_.SetViewDepthInterval(GetTotalDisplayedInterval());
  undo_redo_.InsertVerticalZoomCommand(this, old, GetViewDepth());
  scroll_area_wrapper_->ResetHorizontalScale_Clicked();
  undo_redo_.StopBatch();
  RedrawAllViewWidgets();
  UpdateScrollBar();
}

void ColumnWindow::OnScrollZoomEvent(QWheelEvent* event)
{
  // Wheel zoom needs a cursor row over the views; after RemoveCursors sets the row to -1, the
  // wheel does nothing. Wheel zoom is not recorded in the undo history.
  if (last_cursor_row_ < 0 || event == nullptr)
    return;
  Depth const depth = ConvertYValueToDepth(static_cast<unsigned int>(last_cursor_row_));
  // Turning the wheel away from the user gives a positive y delta and zooms in; turning it toward
  // the user zooms out.
  float const factor = event->angleDelta().y() > 0 ? zoom_factor_ : 1.0f / zoom_factor_;
  base_view_widget_parameters_.ZoomWithDepthStationary(depth, factor);
  ViewChanged();
}

void ColumnWindow::RedrawAllViewWidgets()
{
  // Only the shown frames are redrawn.
  for (BaseCombinedViewWidget* frame : FindAllVisibleCombinedViewWidgets())
    frame->ForceRedraw();
}

DisableToken ColumnWindow::GetUndoDisableToken() const
{
  return undo_redo_.GetDisableToken();
}

void ColumnWindow::Undo()
{
  undo_redo_.Undo();
}

void ColumnWindow::Redo()
{
  undo_redo_.Redo();
}

void ColumnWindow::PushUndo(QString const& trackName, DataChannelIdentifier const& channel, Interval const& oldScale,
                            Interval const& newScale)
{
  // The reporting view's kind tells a user track from an automatic track of
  // the same name when the change is undone.
  QString const kind = sender() != nullptr ? sender()->objectName() : QString();
  undo_redo_.InsertHorizontalZoomCommand(this, trackName, channel, oldScale, newScale, kind);
}

void ColumnWindow::AdjustScalesToVisibleDepth()
{
  undo_redo_.StartBatch();
  // All data tracks reset their scales inside one batch, so one undo restores every track.
  for (BaseCombinedViewWidget* frame : FindAllCombinedViewWidgets())
    if (auto* dataFrame = qobject_cast<CombinedDataViewWidget*>(frame))
      dataFrame->ResetScalesToVisibleDepth_Clicked();
  undo_redo_.StopBatch();
}

void ColumnWindow::OnScrollAreaShowEvent()
{
  // Each time the scroll area is shown, the undo and redo availability is sent again, so the
  // controls follow this window's history.
  emit UpdateUndoRedoStatus_Signal(undo_redo_.UndoAvailable(), undo_redo_.RedoAvailable());
}

// --- Scroll area -------------------------------------------------------------------

void ColumnWindow::show()
{
  // Showing or hiding the column window shows or hides only its scroll area.
  scroll_area_wrapper_->show();
}

void ColumnWindow::hide()
{
  scroll_area_wrapper_->hide();
}

void ColumnWindow::AddAddScrollAreaToLayout(QHBoxLayout* layout)
{
  scroll_area_wrapper_->AddAddScrollAreaToLayout(layout);
}

// --- Cursors, selections, modes ---------------------------------------------------------

void ColumnWindow::MoveCursors(int row, Depth const& depth, QString const& text)
{
  // Every track draws the cursor at the row, hidden tracks too.
  for (BaseCombinedViewWidget* frame : FindAllCombinedViewWidgets())
    frame->MoveCursor(row);
  scroll_area_wrapper_->UpdateViewport();
  emit UpdateStatusBar_Signal(depth, text);
  // Kept so that OnScrollZoomEvent can zoom about the depth under the cursor.
  last_cursor_row_ = row;
}

void ColumnWindow::RemoveCursors()
{
  for (BaseCombinedViewWidget* frame : FindAllCombinedViewWidgets())
    frame->RemoveCursor();
  scroll_area_wrapper_->UpdateViewport();
  // A NaN depth and empty text are sent because no row is under the cursor.
  emit UpdateStatusBar_Signal(Depth(std::numeric_limits<double>::quiet_NaN()), QString());
  // A row of -1 turns wheel zoom off until the cursor returns.
  last_cursor_row_ = -1;
}

void ColumnWindow::OnVerticalSelectionBegin(int row)
{
  // Every track starts drawing its selection from this row.
  for (BaseCombinedViewWidget* frame : FindAllCombinedViewWidgets())
    frame->VerticalSelectionBegin(row);
  scroll_area_wrapper_->UpdateViewport();
}

void ColumnWindow::OnVerticalSelectionEnd(int upperRow, int lowerRow)
{
  // The zone stays default-constructed unless zone definition makes one below.
  Zone zone;
  for (BaseCombinedViewWidget* frame : FindAllCombinedViewWidgets())
    frame->VerticalSelectionEnd();
  // A drag of zero rows only ends the selection. Otherwise the rows zoom the view when vertical
  // zoom is on, or make a zone when zone definition is on; vertical zoom wins when both are on.
  if (upperRow != lowerRow) {
    // Rows above the views (negative) count as the top row.
    double top = ConvertYValueToDepth(static_cast<unsigned int>(std::max(upperRow, 0))).GetValue_metric();
    double bottom = ConvertYValueToDepth(static_cast<unsigned int>(std::max(lowerRow, 0))).GetValue_metric();
    if (base_view_widget_parameters_.GetVerticalZoomChecked()) {
      GenericInterval<Depth> const& total = GetTotalDisplayedInterval();
      double const totalTop = total.top.GetValue_metric();
      double const totalBottom = total.bottom.GetValue_metric();
      // An end outside the total range, or a NaN end, is replaced by the matching end of that
      // range, so a drag past the bottom zooms to the total bottom.
      if (!(totalTop <= top && top <= totalBottom))
        top = totalTop;
      if (!(totalTop <= bottom && bottom <= totalBottom))
        bottom = totalBottom;
      GenericInterval<Depth> const old = GetViewDepth();
      base_view_widget_parameters_.SetViewDepthInterval(GenericInterval<Depth>(Depth(top), Depth(bottom)));
      // A few short drags must not zoom below the smallest depth per pixel.
      base_view_widget_parameters_.CheckZoomLevel();
      undo_redo_.InsertVerticalZoomCommand(this, old, GetViewDepth());
      ViewChanged();
    } else if (base_view_widget_parameters_.GetInterpretationZonesDefinitionChecked()) {
      zone = Zone(GenericInterval<Depth>(Depth(top), Depth(bottom)), QStringLiteral("Mouse Input"), QColor(Qt::yellow));
    }
  }
  // Emitted at every selection end, with a default Zone when no zone was made.
  emit SelectionEnd_Signal(zone);
}

// Moves a dragged track to the index of the first shown track whose middle the pointer has
// crossed. For a track right of the moved one, the pointer must be past its middle; for one on the
// left, the pointer must be before its middle.
void ColumnWindow::OnMoveViewWidget(QWidget* widget, QPointF const& globalPosition)
{
  auto* moved = qobject_cast<BaseCombinedViewWidget*>(widget);
  if (moved == nullptr)
    return;
  // Positions are compared in global coordinates, the same space as the pointer position.
  double const movedX = scroll_area_wrapper_->SplitterMapToGlobal(QPointF(moved->pos())).x();
  for (int i = 0; i < scroll_area_wrapper_->GetSplitterCount(); ++i) {
    BaseCombinedViewWidget* frame = scroll_area_wrapper_->GetSplitterWidget(i);
    if (frame == nullptr || frame == moved || frame->isHidden())
      continue;
    double const x = scroll_area_wrapper_->SplitterMapToGlobal(QPointF(frame->pos())).x();
    int const half = frame->width() / 2;
    bool const rightOfMoved = x > movedX;
    if ((rightOfMoved && x + half < globalPosition.x()) || (!rightOfMoved && globalPosition.x() < x + half)) {
      scroll_area_wrapper_->InsertSplitterWidget(i, moved);
      emit SavedStateChanged_Signal();
      // Only the first track that qualifies is used; when none qualifies, nothing moves and
      // nothing is reported.
      return;
    }
  }
}

void ColumnWindow::ZoomVerticalIntervalToggled(bool checked)
{
  base_view_widget_parameters_.SetVerticalZoomChecked(checked);
}

void ColumnWindow::ZoomHorizontalIntervalToggled(bool checked)
{
  base_view_widget_parameters_.SetHorizontalZoomChecked(checked);
}

void ColumnWindow::InterpretationZoneDefinitionToggled(bool checked)
{
  base_view_widget_parameters_.SetInterpretationZonesDefinitionChecked(checked);
}

void ColumnWindow::ShiftToggled(bool checked)
{
  base_view_widget_parameters_.SetShiftChecked(checked);
}

bool ColumnWindow::StretchToggled(bool checked)
{
  // Turning stretch on asks for the anchor in the settings unit, between -100000 and 100000 with
  // two decimals. Cancelling keeps the previous anchor, but stretch still turns on.
  if (checked) {
    bool accepted = false;
    double const anchor = QInputDialog::getDouble(
      nullptr, QStringLiteral("Stretch Anchor Depth"),
      QStringLiteral("Stretch Anchor Depth[") + Length::GetSettingsDepthUnit() + QStringLiteral("]"),
      base_view_widget_parameters_.GetStretchAnchorDepth().GetValue_settings_unit(), -100000.0, 100000.0, 2,
      &accepted, Qt::WindowFlags(), 1.0);
    if (accepted)
      base_view_widget_parameters_.SetStretchAnchorDepth(Depth(Length::FROM_SETTINGS_UNIT(anchor)));
  }
  base_view_widget_parameters_.SetStretchChecked(checked);
  // Always accepts the toggle.
  return true;
}

// --- Shift and stretch ---------------------------------------------------------------------

void ColumnWindow::OnShiftStart()
{
  // Opens the batch that OnShiftCompleted closes, so every step of one shift drag is undone
  // together. The calls must come in that order.
  undo_redo_.StartBatch();
}

std::optional<DataChannelIdentifier> ColumnWindow::EditedChannel(DataChannelIdentifier const* channel) const
{
  // A null channel stands for the current pass, with channel index -1. With the pass gone, there
  // is nothing to edit.
  if (channel != nullptr)
    return *channel;
  std::shared_ptr<DepthLogPass const> const pass = current_log_pass_.lock();
  if (!pass)
    return std::nullopt;
  return DataChannelIdentifier(pass->GetLogPassIdentifier(), -1);
}

void ColumnWindow::OnShift(DataChannelIdentifier const* channel, Depth const& shift)
{
  std::optional<DataChannelIdentifier> const edited = EditedChannel(channel);
  if (!edited)
    return;
  DataChannelIdentifier const& identifier = *edited;
  // Each step is recorded before the signal's receivers apply it.
  undo_redo_.InsertShiftCommand(this, identifier, shift);
  emit ApplyShift_Signal(identifier, shift);
}

void ColumnWindow::OnShiftCompleted()
{
  // Closes the batch opened by OnShiftStart and asks listeners to recompute the depth intervals.
  undo_redo_.StopBatch();
  emit DepthShiftCompleted_Signal();
  emit UpdateAllDepthIntervals_Signal();
  RedrawAllViewWidgets();
}

void ColumnWindow::OnDepthStretchStarted()
{
  // Opens the batch that OnDepthStretchCompleted closes.
  undo_redo_.StartBatch();
}

void ColumnWindow::OnStretch(DataChannelIdentifier const* channel, Depth const& from, Depth const& to,
                             Depth const& anchor)
{
  // A step onto or across the anchor would squash the pass to one depth or
  // mirror it; such steps are dropped and the drag goes on.
  double const factor = (to.GetValue_metric() - anchor.GetValue_metric()) /
                        (from.GetValue_metric() - anchor.GetValue_metric());
  // With the anchor at 1000 m, a step from 1100 to 1150 m gives a factor of 1.5. A step to 1000 m
  // gives 0 and a step to 900 m gives -1, and both are dropped. A step starting at the anchor
  // divides by zero and is dropped too.
  if (!std::isfinite(factor) || !(factor > 0.0))
    return;
  std::optional<DataChannelIdentifier> const edited = EditedChannel(channel);
  if (!edited)
    return;
  DataChannelIdentifier const& identifier = *edited;
  // Recorded before the stretch is applied by the signal's receivers.
  undo_redo_.InsertStretchCommand(this, identifier, from, to, anchor);
  emit ApplyStretch_Signal(identifier, from, to, anchor);
}

void ColumnWindow::OnDepthStretchCompleted()
{
  // Closes the stretch batch and asks listeners to recompute the depth intervals before the
  // redraw.
  undo_redo_.StopBatch();
  emit DepthStretchCompleted_Signal();
  emit UpdateAllDepthIntervals_Signal();
  RedrawAllViewWidgets();
}
