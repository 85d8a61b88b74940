#pragma once

#include "display/views/BaseDataView.h"
#include "display/views/ImageThread.h"
#include "model/LogPassIdentifier.h"
#include "model/core/Interval.h"

#include <QPointer>

#include <optional>
#include <tuple>
#include <vector>

class DepthLogPass;
struct IMAGE_DATAVIEW_STRUCT;

// The value range, bin centres and bin counts of the values on screen.
struct ImageHistogram
{
  Interval range;
  std::vector<float> centres;
  std::vector<int> counts;
};

// A track that shows one array channel of a depth log pass as a colour image:
// each channel whose mnemonic starts with the array mnemonic is one element
// (a column, in channel order), depth runs down and each cell takes its colour
// from a named colour scale over the track's colour interval. The picture is
// built by an ImageThread; the track keeps the values of the picture on screen
// for its histogram.
class ImageDataView : public BaseDataView
{
  Q_OBJECT

public:
  static QString const OBJECT_NAME_;

  ImageDataView(BaseCombinedViewWidget* frame, QString const& name, QString const& colorScaleName,
                BaseViewWidgetParameters const* parameters, DepthLogPass const* logPass,
                QString const& arrayMnemonic, QList<DepthMarker> const& markersA,
                QList<DepthMarker> const& markersB, DirectionalSurveyData const& surveyData);
  ~ImageDataView() override;

  void InitializeDataView(DepthLogPass const* logPass, QString const& arrayMnemonic);

  QString GetDescription() const override;
  std::pair<Depth, QString> GetStatusMessage(int x, int y) const override;
  // Starts a picture job for the painter's window size; nothing for a printed
  // page (screen false) or a track without elements.
  void RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, double resolution,
                       bool screen) override;
  using BaseDataView::AssignDepthDataChannel;
  // Adds the element and builds its bin pyramid at once; no scale reset, no redraw.
  std::pair<bool, DepthCurve*> AssignDepthDataChannel(std::weak_ptr<BaseDepthDataChannel const> channel,
                                                      QPen const& pen) override;
  int RemoveDepthDataChannel(DataChannelIdentifier const& identifier) override;
  int DeleteDependencies(DataChannelIdentifier const& identifier) override;

  void ResetHorizontalScale() override;
  std::vector<std::shared_ptr<ScaleItemParameters>> GetScales() const override;
  void SetScales(std::vector<std::shared_ptr<ScaleItemParameters>> scales) override;
  using BaseDataView::SetScales;
  std::vector<Interval> GetMinMaxInInterval(Depth const& from, Depth const& to) const override;
  QPen GetPen(DepthCurve const& curve) const override;
  Interval GetScale(BaseCurve const& curve) const override;
  void SetScales(BaseCurve& curve, Interval const& scale) override;
  void HorizontalZoom(int x1, int x2) override;
  void UpdateScales() override;
  void DrawCurve(QPainter& painter, int count, int xOffset) override;

  Interval GetScaleInterval() const { return color_interval_; }
  void SetColorScaleName(QString const& name);
  QString GetColorScaleName() const { return color_scale_name_; }
  void SetName(QString const& name);
  LogPassIdentifier const& GetLogPassIdentifier() const { return log_pass_identifier_; }
  QString const& GetArrayMnemonic() const { return array_mnemonic_; }

  // The values at three fractions of the finite bin maxima, over all data or
  // over the visible interval; none when there are no such values.
  std::optional<std::tuple<float, float, float>> GetPercentiles(float first, float second, float third,
                                                                bool allData) const;
  // Histogram of the values of the picture on screen; empty vectors and an
  // empty range when the picture holds no value.
  ImageHistogram CalculateImageHistogram(int bins) const;
  ImageRowValues const& GetElementRowValues() const { return element_row_values_; }
  // The running job, or null.
  ImageThread* GetRenderJob() const { return render_job_.data(); }

  IMAGE_DATAVIEW_STRUCT WriteState_ImageDataView() const;
  void RestoreState_ImageDataView(IMAGE_DATAVIEW_STRUCT record);

public slots:
  void OnImageReady(QImage const& image, ImageRowValues const& values);

protected:
  void hideEvent(QHideEvent* event) override;

private:
  // Stops the running job and waits for it.
  void StopRenderJob();

  LogPassIdentifier log_pass_identifier_;
  QString array_mnemonic_;
  QPointer<ImageThread> render_job_;
  ImageRowValues element_row_values_;
  Interval color_interval_;
  QString color_scale_name_;
  // Counts the jobs started; a picture is taken only from the newest one.
  unsigned job_serial_ = 0;
};
