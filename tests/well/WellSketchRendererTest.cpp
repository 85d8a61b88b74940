// The well-sketch renderer painted into an image: scale, walls, shoes and
// hangers, the symbol of every component kind with its hover boxes, and the
// hover texts. Pixels are probed, never whole images compared.
#include "model/core/CoreTestSupport.h"
#include "survey/DirectionalSurveyData.h"
#include "well/ColorScheme.h"
#include "well/PipeStringData.h"
#include "well/WellComponent.h"
#include "well/WellSketchRenderer.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The same value is passed as both the horizontal and the vertical dpi to RenderToPainter.
constexpr double kDpi = 100.0;

// The black background matches the fill in Render, and the line and fill colours are pure white,
// so a probe can tell drawn lines apart from untouched background by exact colour.
ColorScheme ScreenScheme()
{
  ColorScheme scheme;
  scheme.sketch_background_color = Qt::black;
  scheme.line_color = Qt::white;
  scheme.fill_color = Qt::white;
  scheme.pipe_color = QColor(128, 128, 128);
  scheme.tubing_color = QColor(255, 255, 0, 50);
  scheme.hud_color = Qt::yellow;
  scheme.hud_brush_style = Qt::Dense7Pattern;
  scheme.cement_color = Qt::gray;
  scheme.cement_plug_brush_style = Qt::SolidPattern;
  scheme.formation_brush_style = Qt::Dense6Pattern;
  return scheme;
}

// The top is not stored, only the string depth (bottom) and a component length of bottom - top.
// For example, Single("L", false, 1500, 2400, ...) gives one 900-long component that ends at 2400.
PipeString Single(QString const& name, bool tubing, double top, double bottom, double od, double id,
                  QString const& description = "joint", float weight = 0.f)
{
  return PipeString(name, Depth(bottom), tubing,
                    {PipeComponent(Diameter(od), Diameter(id), weight, Length(bottom - top), description)});
}

class WellSketchRendererTest : public cxtest::DefaultSettingsTest
{
protected:
  void SetUp() override
  {
    DefaultSettingsTest::SetUp();
    // Sets the unit and format settings that the hover-text expectations below (in, ppf, m) are
    // written against.
    UseUnitAndFormat(true, US);
  }

  // With the defaults, each of the 1000 rows covers 3 m of the 0..3000 interval, so depth d lands
  // near row d / 3 (1500 m is row 500, 1000 m is row 333).
  void Render(double top = 0, double bottom = 3000, int width = 200, int height = 1000)
  {
    image_ = QImage(width, height, QImage::Format_ARGB32);
    // Each render starts from a black image, so Blank and the black probes see only what this
    // render drew.
    image_.fill(Qt::black);
    QPainter painter(&image_);
    renderer_.RenderToPainter(painter, GenericInterval<Depth>(Depth(top), Depth(bottom)), kDpi, kDpi,
                              ScreenScheme());
  }

  // This replaces the whole pipe-string vector. The renderer reads strings_ by reference, so the
  // next Render sees it.
  void Store(std::vector<PipeString> const& strings) { strings_.SetPipeStringVector(strings); }

  // Fractional coordinates are truncated toward zero before the pixel is read.
  QColor Pixel(double x, double y) const { return image_.pixelColor(static_cast<int>(x), static_cast<int>(y)); }

  // Returns true only if every pixel still equals the black fill.
  bool Blank() const
  {
    for (int y = 0; y < image_.height(); ++y)
      for (int x = 0; x < image_.width(); ++x)
        if (image_.pixelColor(x, y) != QColor(Qt::black))
          return false;
    return true;
  }

  PipeStringData strings_;
  QList<WellComponent> components_;
  DirectionalSurveyData survey_;
  std::vector<WellComponentBoundingBox> rects_;
  std::vector<PolygonBoundingBox> polygons_;
  // The renderer holds references to the members above and fills rects_ and polygons_ during each
  // render. It is declared after them so that they are constructed first.
  WellSketchRenderer renderer_{strings_, components_, survey_, rects_, polygons_};
  QImage image_;
};

}  // namespace

TEST_F(WellSketchRendererTest, NothingWithoutStrings)
{
  components_.append(WellComponent({Depth(10), Depth(20)}, "plug", WellComponentType::Plug));
  // The vectors are filled with stale entries first, which proves that rendering clears them even
  // when it draws nothing.
  rects_.resize(3);
  polygons_.resize(2);
  Render();
  EXPECT_TRUE(Blank());
  EXPECT_TRUE(rects_.empty());
  EXPECT_TRUE(polygons_.empty());
}

TEST_F(WellSketchRendererTest, ScaleComesFromTheWidestRealDiameter)
{
  Store({Single("C", false, 0, 3000, 9.625, 8.681)});
  Render();
  ASSERT_EQ(rects_.size(), 2u);
  QRect const alone = rects_[0].rect;
  // The scale is the image width over 1.3 times the widest OD: 200 / (9.625 × 1.3) ≈ 15.98 px per
  // inch.
  EXPECT_NEAR(renderer_.GetPixelsPerInch(), 200 / (9.625 * 1.3), 1e-12);

  struct Row
  {
    char const* name;
    PipeString extra;
  };
  // None of these extra strings carries a usable diameter, so each must leave the scale, and with
  // it the casing box, exactly as it was alone.
  std::vector<Row> const rows = {
    {"no components", PipeString("E", Depth(100), false, {})},
    {"null diameters only", Single("N", false, 0, 100, Diameter::INVALID_VALUE, Diameter::INVALID_VALUE)},
    {"zero OD", Single("Z", false, 0, 100, 0.0, 0.0)},
  };
  for (Row const& row : rows)
  {
    SCOPED_TRACE(row.name);
    Store({Single("C", false, 0, 3000, 9.625, 8.681), row.extra});
    Render();
    // The casing box is found by its bottom depth, because the extra string may add boxes of its
    // own.
    auto const casing = std::find_if(rects_.begin(), rects_.end(),
                                     [](WellComponentBoundingBox const& b) { return b.depth.bottom == Depth(3000); });
    ASSERT_NE(casing, rects_.end());
    EXPECT_EQ(casing->rect, alone);
  }

  // A string with no components, drawn alone, produces no pixels and no boxes.
  Store({PipeString("E", Depth(100), false, {})});
  Render();
  EXPECT_TRUE(Blank());
  EXPECT_TRUE(rects_.empty());
}

TEST_F(WellSketchRendererTest, ShoesAndHangers)
{
  Store({Single("C", false, 0, 3000, 9.625, 8.681)});
  Render();
  // cx is the horizontal centre of the 200-px image, and r is the casing's outer radius in pixels,
  // about 9.625 × 0.5 × 15.98 ≈ 76.9.
  double const cx = 100;
  double const r = 9.625 * 0.5 * renderer_.GetPixelsPerInch();
  // Shoe triangles of (int)(0.05 x 200) = 10 px beside the wall at the bottom row.
  EXPECT_EQ(Pixel(cx + r + 2, 997), QColor(Qt::white));
  // Mirrored probe on the left wall, one pixel further out because of the truncation in Pixel.
  EXPECT_EQ(Pixel(cx - r - 3, 997), QColor(Qt::white));
  // Twelve pixels out lies past the 10-px shoe, so the pixel is background.
  EXPECT_EQ(Pixel(cx + r + 12, 997), QColor(Qt::black));
  // Twelve rows above the bottom is already clear of the shoe.
  EXPECT_EQ(Pixel(cx + r + 2, 985), QColor(Qt::black));

  // A liner hung inside the casing: two hangers, no shoe.
  Store({Single("C", false, 0, 3000, 9.625, 8.681), Single("L", false, 1500, 2400, 7, 6.184)});
  Render();
  // lo is the liner's outer radius in pixels, about 7 × 0.5 × 15.98 ≈ 55.9, with the scale still
  // set by the 9.625-in casing.
  double const lo = 7 * 0.5 * renderer_.GetPixelsPerInch();
  int const top = 500;   // row of 1500 m
  int const bottom = 799;  // row of 2400 m
  // Hangers are expected in blue, a colour the scheme does not set, and they show ten rows inside
  // both ends of the liner.
  EXPECT_EQ(Pixel(cx + lo + 2, top + 10), QColor(Qt::blue));
  EXPECT_EQ(Pixel(cx - lo - 3, top + 10), QColor(Qt::blue));
  EXPECT_EQ(Pixel(cx + lo + 2, bottom - 10), QColor(Qt::blue));
  EXPECT_EQ(Pixel(cx + lo + 5, bottom - 2), QColor(Qt::blue));  // where a shoe would be white
  // Thirty rows below the liner top is past the hanger.
  EXPECT_EQ(Pixel(cx + lo + 2, top + 30), QColor(Qt::black));
}

TEST_F(WellSketchRendererTest, MinimumHeightAndBoxOrder)
{
  PipeString casing = Single("Csg", false, 0, 3000, 7, 6.184, "C");
  casing.SetOuterCementData(Depth(3000), Depth(2000), "Cement");
  Store({casing, Single("Tbg", true, 0, 2500, 3.5, 2.992, "T")});
  components_ = {WellComponent({Depth(1000), Depth(1001)}, "plug", WellComponentType::Plug),
                 WellComponent({Depth(1100), Depth(1110)}, "packer", WellComponentType::ProductionPacker),
                 WellComponent({Depth(1200), Depth(1300)}, "rock", WellComponentType::Formation)};
  Render();
  // A 1 m plug would be about a third of a pixel at 3 m per row, so the renderer reports 11 px as
  // the minimum height it draws.
  EXPECT_EQ(renderer_.GetMinimumComponentHeight(), 11);

  // The details text starts with the description followed by "  OD:", so left(6) separates pipe
  // boxes from component boxes. The expected order is tubing, then casing, then components, with
  // two boxes per pipe, one for the plug and two for the packer.
  std::vector<QString> rectOrder;
  for (WellComponentBoundingBox const& box : rects_)
    rectOrder.push_back(box.details.left(6));
  EXPECT_EQ(rectOrder, (std::vector<QString>{"T  OD:", "T  OD:", "C  OD:", "C  OD:", "plug", "packer", "packer"}));
  std::vector<QString> polygonOrder;
  for (PolygonBoundingBox const& box : polygons_)
    polygonOrder.push_back(box.details);
  // Cement and formation are reported as polygons, two each, rather than rectangles.
  EXPECT_EQ(polygonOrder, (std::vector<QString>{"Cement", "Cement", "rock", "rock"}));

  // The 1 m plug is 11 px tall from its top row.
  QRect const plug = rects_[4].rect;
  // 1000 m / 3 = 333.3, truncated to row 333.
  EXPECT_EQ(plug.top(), 333);
  EXPECT_EQ(plug.height(), 11);
  // Row 342 lies within the 11 rows that start at 333, so the plug paints there.
  EXPECT_NE(Pixel(plug.left() + 2, 342), QColor(Qt::black));
}

TEST_F(WellSketchRendererTest, EveryComponentKindAndItsBoxes)
{
  PipeString casing = Single("Csg", false, 0, 3000, 7, 6.184, "C");
  casing.SetOuterCementData(Depth(3000), Depth(2000), "Cement");
  Store({casing, Single("Tbg", true, 0, 2500, 3.5, 2.992, "T")});
  // Two boxes each for the casing and the tubing, and two cement polygons, are present before any
  // component is added.
  std::size_t const baseRects = 4;
  std::size_t const basePolygons = 2;
  struct Row
  {
    int type;
    std::size_t rects;
    std::size_t polygons;
  };
  // Each row gives a component type as an integer and the extra rectangles and polygons it adds.
  // Types 0 and 25 add nothing.
  std::vector<Row> const rows = {
    {0, 0, 0},  {1, 0, 1},  {2, 1, 0},  {3, 1, 0},  {4, 1, 0},  {5, 1, 0},  {6, 1, 0},  {7, 1, 0},
    {8, 1, 0},  {9, 1, 0},  {10, 2, 0}, {11, 1, 0}, {12, 0, 2}, {13, 1, 0}, {14, 2, 0}, {15, 2, 0},
    {16, 2, 0}, {17, 1, 0}, {18, 0, 1}, {19, 2, 0}, {25, 0, 0},
  };
  for (Row const& row : rows)
  {
    SCOPED_TRACE(row.type);
    components_ = {WellComponent({Depth(1000), Depth(1100)}, "item", static_cast<WellComponentType>(row.type))};
    Render();
    EXPECT_EQ(rects_.size(), baseRects + row.rects);
    EXPECT_EQ(polygons_.size(), basePolygons + row.polygons);
    // Every extra rectangle carries the component's description as its details.
    for (std::size_t i = baseRects; i < rects_.size(); ++i)
      EXPECT_EQ(rects_[i].details, "item");
  }

  // The HUD fills the traced bore down to its end (the casing's bottom row).
  components_ = {WellComponent({Depth(1000), Depth(1100)}, "hud", WellComponentType::HUD)};
  Render();
  ASSERT_EQ(polygons_.size(), 3u);
  // The HUD polygon ends on the last image row, 999, and starts at row 333, the 1000 m top of the
  // component.
  EXPECT_EQ(polygons_.back().polygon.boundingRect().bottom(), 999.0);
  EXPECT_EQ(polygons_.back().polygon.boundingRect().top(), 333.0);

  // Below the tubing a packer has nothing to sit on.
  components_ = {WellComponent({Depth(2800), Depth(2810)}, "deep", WellComponentType::ProductionPacker)};
  Render();
  // The packer at 2800 m lies below the 2500 m tubing end, so it adds no box.
  EXPECT_EQ(rects_.size(), baseRects);
}

TEST_F(WellSketchRendererTest, SideMandrelColourFollowsItsDescription)
{
  Store({Single("Csg", false, 0, 3000, 7, 6.184), Single("Tbg", true, 0, 2500, 3.5, 2.992)});
  struct Row
  {
    char const* description;
    QColor color;
  };
  // The expected colours depend on the exact description text. The lower-case "dummy glv" expects
  // a different colour from "IPO Dummy GLV", and an empty description has its own colour.
  for (Row const& row : {Row{"IPO Dummy GLV", QColor(252, 250, 123)}, Row{"UnLoader", QColor(252, 250, 123)},
                         Row{"dummy glv", QColor(252, 123, 125)}, Row{"GLV 1", QColor(0, 255, 0)},
                         Row{"", QColor(255, 0, 255)}})
  {
    SCOPED_TRACE(row.description);
    components_ = {WellComponent({Depth(1000), Depth(1100)}, row.description, WellComponentType::SPM)};
    Render();
    // xl is the tubing's left outer wall. The 7-in casing sets the scale to 200 / 9.1 ≈ 21.98, so
    // xl ≈ 100 − 38.5 = 61.5. The probe sits 5 px to the left of it at row 350, which is 1050 m,
    // inside the mandrel.
    double const xl = 100 - 3.5 * 0.5 * renderer_.GetPixelsPerInch();
    EXPECT_EQ(Pixel(xl - 5, 350), row.color);
  }
}

TEST_F(WellSketchRendererTest, HoverTexts)
{
  // The two 1000-long components stack upward from the 3000 m string depth, so component 0 spans
  // 1000 to 2000 m.
  Store({PipeString("Production", Depth(3000), false,
                    {PipeComponent(Diameter(7.0), Diameter(6.184), 26.f, Length(1000), "7in casing"),
                     PipeComponent(Diameter(7.0), Diameter(6.094), 29.f, Length(1000), "lower")}),
         Single("Surface", false, 0, 500, 13.375, 12.415, "13 3/8in", 68.f)});
  PipeString const& production = strings_.GetPipeStringVector()[0];
  ASSERT_EQ(production.GetComponent(0)->GetMinDepth(), Depth(1000));
  Render();
  // Two boxes for each of the three components.
  ASSERT_EQ(rects_.size(), 6u);
  // The radius is half the ID (6.184 / 2 = 3.092), and the wall thickness is (7.0 − 6.184) / 2 =
  // 0.408.
  EXPECT_EQ(rects_[0].details, "[Production] - 7in casing  OD: 7.000in,  ID: 6.184in (3.092in radius),  26.0ppf, "
                               "Wall Thickness: 0.408in");
  EXPECT_EQ(rects_[0].status, "7in casing     MD[1000 - 2000]m");
  EXPECT_EQ(rects_[0].depth, GenericInterval<Depth>(Depth(1000), Depth(2000)));
  // The surface string's details are expected to start with its description, with no bracketed
  // string name before it.
  EXPECT_TRUE(rects_[4].details.startsWith("13 3/8in  OD: 13.375in"));
  // The pair of boxes for one component share their text; one lies left of the 100-px centre and
  // the other lies right of it.
  EXPECT_EQ(rects_[0].details, rects_[1].details);
  EXPECT_LT(rects_[0].rect.right(), 100);
  EXPECT_GT(rects_[1].rect.left(), 100);
}
