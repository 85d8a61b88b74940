#pragma once

#include "caliper/MfcArithmetic.h"
#include "caliper/MFC_ColorMapThread.h"
#include "caliper/MfcImageHistogram.h"
#include "display/views/BaseDataView.h"
#include "model/LogPassIdentifier.h"
#include "model/core/Diameter.h"

#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

class DepthLogPass;
class MFC_3D_Window;
class MFC_CrossSectionWindow;
class PipeStringData;
struct MFC_DATAVIEW_STRUCT;

// The relative-bearing mnemonics in the order of preference.
extern QStringList const RB_MNEMS;

// The track view of one finger set of a multi-finger caliper pass: one trace
// per finger (side by side or shared), optionally over a colour map of all
// fingers that a worker thread builds, and a red relative-bearing trace when
// the pass has one. It keeps one value per finger and pixel row of its last
// on-screen picture; these rows feed the colour map, the 3D window and the
// colour-scale dialog. It owns its cross-section window and, from 24 fingers,
// its 3D window.
class MFCaliperDataView : public BaseDataView
{
  Q_OBJECT

public:
  static QString const OBJECT_NAME_;

  // A new track; its colour scale starts at GetInitialColorScale(). Throws
  // std::logic_error "No MFC Mnems in log_pass" when the pass has no channel of
  // the prefix.
  MFCaliperDataView(BaseCombinedViewWidget* frame, QString const& name, BaseViewWidgetParameters const* parameters,
                    DepthLogPass const* logPass, QString const& mfcMnem, QList<DepthMarker> const& markersA,
                    QList<DepthMarker> const& markersB, DirectionalSurveyData const& surveyData,
                    PipeStringData const& pipeStrings);
  // A restored track with its saved colour scale; a non-finite centre or
  // variation means the initial colour scale.
  MFCaliperDataView(BaseCombinedViewWidget* frame, QString const& name, BaseViewWidgetParameters const* parameters,
                    DepthLogPass const* logPass, QString const& mfcMnem, QList<DepthMarker> const& markersA,
                    QList<DepthMarker> const& markersB, DirectionalSurveyData const& surveyData,
                    PipeStringData const& pipeStrings, double center, double variation);
  // Stops a colour-map worker that still runs.
  ~MFCaliperDataView() override;

  QString GetDescription() const override;
  std::pair<Depth, QString> GetStatusMessage(int x, int y) const override;
  void RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, double resolution,
                       bool screen) override;

  // Scales: the finger scales are fixed by the layout; resets and zoom do nothing.
  using BaseDataView::SetScales;
  void SetScales(DataChannelIdentifier const& identifier, Interval const& scale) override;
  void ResetHorizontalScale() override;
  void ResetHorizontalScale_Clicked() override;
  std::vector<std::shared_ptr<ScaleItemParameters>> GetScales() const override;
  void SetScales(std::vector<std::shared_ptr<ScaleItemParameters>> scales) override;
  std::vector<Interval> GetMinMaxInInterval(Depth const& from, Depth const& to) const override;
  void ResetScalesToVisibleDepth() override;
  void ResetScalesToVisibleDepth_Clicked() override;
  QPen GetPen(DepthCurve const& curve) const override;
  Interval GetScale(BaseCurve const& curve) const override;
  void SetScales(BaseCurve& curve, Interval const& scale) override;
  void HorizontalZoom(int x1, int x2) override;
  void UpdateScales() override;
  DepthCurve const* RenderCurveTracker(QPainter& painter) override;
  void DrawCurve(QPainter& painter, int count, int xOffset) override;

  int GetNumberOfFingers() const { return static_cast<int>(number_of_fingers_); }
  QString GetMFCMnem() const { return mfc_mnem_; }
  QString GetLogpassName() const { return logpass_name_; }
  QString GetLogPassIdentifierHash() const { return log_pass_identifier_.hash; }
  LogPassIdentifier const& GetLogPassIdentifier() const { return log_pass_identifier_; }
  bool HasRelativeBearing() const { return has_relative_bearing_; }
  void SetCrossSectionDiameterParameters(double id, double od);

  MFC_DATAVIEW_STRUCT WriteState_MFCaliperDataView() const;

  // Colour-scale statistics.
  static mfc::Percentiles GetPercentiles(std::vector<float> const& samples, float first, float second, float third);
  // Percentiles of the row values of all fingers; none without a finite row value.
  std::optional<mfc::Percentiles> GetVisibleMFCPercentiles(float first, float second, float third) const;
  // Percentiles of the coarsest bin maxima of all fingers over the whole pass;
  // none when a finger has no bin levels or no finite maximum exists.
  std::optional<mfc::Percentiles> GetTotalMFCPercentiles(float first, float second, float third) const;
  // The colour scale of a new track from finger 0's whole channel; (2.0, 0.5)
  // when it cannot be computed. std::invalid_argument without curves.
  mfc::ColorScale GetInitialColorScale() const;
  MfcHistogram CalculateImageHistogram(int bins) const;
  // Keeps the pair and sends it to the 3D window.
  void SetColormapScales(double center, double variation);
  // The current (centre, variation): the 3D window's, or the view's own pair
  // when there is no 3D window.
  mfc::ColorScale GetColorMapScales() const;

  // Access for the frame, the column window and tests.
  MFC_3D_Window* Get3DWindow() const { return window_3d_.get(); }
  MFC_CrossSectionWindow* GetCrossSectionWindow() const { return cross_section_window_.get(); }
  MFC_ColorMapThread* GetColorMapThread() const { return color_map_thread_.data(); }
  std::shared_ptr<std::vector<float>> GetValuesAtCursor() const { return values_at_cursor_; }
  std::shared_ptr<std::vector<std::vector<float>>> GetRowValues() const { return row_values_; }
  std::shared_ptr<std::vector<Depth>> GetRowDepths() const { return row_depths_; }
  bool IsSharedTracksLayout() const { return shared_tracks_; }
  float CalculateSpacing(int width) const;

public slots:
  void OnCenterScaleChanged(double center);
  void OnVariationScaleChanged(double variation);
  void OnToggle3dWindowVisible();
  void OnToggleCrossSectionWindowVisible();
  void OnColorMapReady(QImage const& image, Depth const& top, Depth const& bottom);
  void OnReset_MaxContrast();
  void OnReset_IdCentered();

signals:
  void SeparatorChange_Signal();
  void UpdateCrossSection_Signal(float bearing, QString const& depthText, Diameter const& id, Diameter const& od);
  void Update3DMouseCursor_Signal(Depth const& depth);
  void Update3DModel_Signal(std::shared_ptr<std::vector<std::vector<float>>> rowValues,
                            std::shared_ptr<std::vector<Depth>> rowDepths, bool hasRelativeBearing);
  void CenterChanged_Signal(double center);
  void VariationChanged_Signal(double variation);
  // What the project file keeps of the track changed: the colour scale (from
  // the 3D window, the scale dialog or a reset) or the cross-section window's
  // nominal diameters.
  void ColorScaleChanged_Signal();
  void NominalDiametersChanged_Signal();

protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void Construct(DepthLogPass const* logPass, std::optional<mfc::ColorScale> const& colorScale);
  void FindRelativeBearing(DepthLogPass const* logPass);
  void SetMFCScale();
  void Setup3DWidget(double center, double variation, QString const& title);
  void RenderMFC_Fingers(QPainter& painter, GenericInterval<Depth> const& interval, bool onScreen);
  void UpdateMaxMFCValues(std::size_t curveIndex, int count, Interval const& scale);
  void StopColorMapThread();
  void ApplyColorScale(std::optional<mfc::ColorScale> const& scale);
  // Sends ColorScaleChanged_Signal when the colour scale, as the project file
  // writes it (single precision), differs from the one last reported.
  void ReportColorScaleChange();

  LogPassIdentifier log_pass_identifier_;
  QString mfc_mnem_;
  QString logpass_name_;
  bool has_relative_bearing_ = false;
  bool shared_tracks_ = false;
  std::uint64_t number_of_fingers_ = 0;
  std::shared_ptr<std::vector<float>> values_at_cursor_;
  std::shared_ptr<std::vector<std::vector<float>>> row_values_;
  std::shared_ptr<std::vector<Depth>> row_depths_;
  QPointer<MFC_ColorMapThread> color_map_thread_;
  std::shared_ptr<MFC_CrossSectionWindow> cross_section_window_;
  std::shared_ptr<MFC_3D_Window> window_3d_;
  PipeStringData const* pipe_strings_ = nullptr;
  // The view's own colour scale, kept in step with the 3D window's.
  mfc::ColorScale color_scale_ = mfc::DEFAULT_COLOR_SCALE;
  // The colour scale as last reported (or built), in single precision.
  std::pair<float, float> reported_color_scale_;
  // The width of the picture the spacing was last drawn for.
  int last_width_ = 0;
};
