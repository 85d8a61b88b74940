#pragma once

#include "display/views/IntermediateDataView.h"

class DepthLogPass;

// The track that shows one mnemonic across all passes of a survey. All its
// curves share one horizontal scale and one header line; each curve is drawn
// in its pass's pen (a highlighted pass in a wide cyan pen), and the curve
// tracker follows the curve of the pass the track was made for.
class AutomaticDataView : public IntermediateDataView
{
  Q_OBJECT

public:
  static QString const OBJECT_NAME_;

  AutomaticDataView(BaseCombinedViewWidget* frame, QString const& name, BaseViewWidgetParameters const* parameters,
                    std::weak_ptr<DepthLogPass const> const& pass, QList<DepthMarker> const& markersA,
                    QList<DepthMarker> const& markersB, DirectionalSurveyData const& surveyData);

  QString GetDescription() const override;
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
  using BaseDataView::HorizontalZoom;
  void HorizontalZoom(int x1, int x2) override;
  void UpdateScales() override;
  DepthCurve const* RenderCurveTracker(QPainter& painter) override;

  Interval const& GetSharedScale() const { return shared_scale_; }

private:
  Interval shared_scale_;
  std::weak_ptr<DepthLogPass const> pass_;
};
