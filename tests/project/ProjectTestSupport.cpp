/*
 * Test helpers for the project-file tests. Bytes builds binary input by chained appends that each
 * return the same builder. ReadAll and WriteAll move whole files through QFile and throw
 * std::runtime_error when a file cannot be opened. Save passes a container and its column windows
 * to WriteProject through a CX1SaveFile. SampleProject fills a DataContainerWrapper and per-survey
 * column-window records, using Import, Window and Scale, with surveys, passes, well data and
 * display settings for those tests to save and compare.
 */
#include "ProjectTestSupport.h"

#include "../model/ModelTestSupport.h"
#include "common/TestData.h"

#include "display/views/ScaleItemParameters.h"
#include "las/LASFile.h"
#include "model/DataContainer.h"
#include "project/CX1SaveFile.h"
#include "well/PipeString.h"

#include <QFile>
#include <QtEndian>

#include <cstring>
#include <stdexcept>

namespace projecttest {

// Appends the characters unchanged, with no length prefix, so the caller must write any size field
// itself.
Bytes& Bytes::raw(std::string const& text)
{
  data_ += text;
  return *this;
}

Bytes& Bytes::u8(std::uint8_t value)
{
  data_.push_back(static_cast<char>(value));
  return *this;
}

// Emits the least significant byte first; the cast to uint32 keeps the shifts defined for negative
// values. For example, 258 (0x102) gives 02 01 00 00, and -1 gives FF FF FF FF.
Bytes& Bytes::i32(std::int32_t value)
{
  for (int i = 0; i < 4; ++i)
    u8(static_cast<std::uint8_t>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF));
  return *this;
}

// Reinterprets the float's bit pattern through memcpy and writes it with i32, so 1.0f (bits
// 0x3F800000) becomes 00 00 80 3F.
Bytes& Bytes::f32(float value)
{
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, 4);
  return i32(static_cast<std::int32_t>(bits));
}

Bytes& Bytes::f64(double value)
{
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, 8);
  for (int i = 0; i < 8; ++i)
    u8(static_cast<std::uint8_t>((bits >> (8 * i)) & 0xFF));
  return *this;
}

// The two-byte prefix is low byte then high byte: a 300-character text gives 2C 01 and then the
// text. The prefix can only hold lengths up to 65535.
Bytes& Bytes::str(std::string const& text)
{
  u8(static_cast<std::uint8_t>(text.size() & 0xFF));
  u8(static_cast<std::uint8_t>(text.size() >> 8));
  return raw(text);
}

// The magic word goes in as raw bytes with no length prefix; version and extension follow as
// four-byte integers.
Bytes& Bytes::header(std::int32_t version, std::int32_t extension)
{
  return raw("FILEFORMAT_MAGIC_WORD").i32(version).i32(extension);
}

// The size field counts every byte written after the marker byte. For name "AB" and a 3-byte body
// it is 6 + 2 + 3 = 11, which matches the 4 size bytes + 2 length bytes + 2 name bytes + 3 body
// bytes that follow.
Bytes& Bytes::section(std::string const& name, Bytes const& body)
{
  u8(1).i32(static_cast<std::int32_t>(6 + name.size() + body.size())).str(name);
  return raw(body.data());
}

QByteArray ReadAll(QString const& path)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw std::runtime_error("cannot read " + path.toStdString());
  return file.readAll();
}

// Truncate empties an existing file first, so the file holds exactly the given bytes rather than
// the tail of older content.
void WriteAll(QString const& path, QByteArray const& bytes)
{
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error("cannot write " + path.toStdString());
  file.write(bytes);
}

// Closes the save file explicitly after WriteProject, before the function returns.
void Save(QString const& path, DataContainer const& container, int currentKey, ColumnWindowRecords const& windows)
{
  CX1SaveFile file(path.toStdString());
  WriteProject(file, container, currentKey, windows);
  file.close();
}

namespace {

// A missing identifier from the import becomes an exception, so fixture setup cannot go on with a
// pass that does not exist.
LogPassIdentifier Import(DataContainer& container, QString const& path, int survey)
{
  LASFile file(path.toStdString());
  auto const id = container.AddImportedLogPassToSurvey(file, path, survey);
  if (!id)
    throw std::runtime_error("not imported: " + path.toStdString());
  return *id;
}

// Builds one scale entry with a width-2 dashed pen in the given colour; index is the curve
// position the entry points at.
std::shared_ptr<ScaleItemParameters> Scale(QString const& mnemonic, int index, double left, double right,
                                           QColor const& color)
{
  auto item = std::make_shared<ScaleItemParameters>();
  item->header_row = HeaderRow(mnemonic, "API", "", "gamma");
  item->curve_index = index;
  item->scale = Interval(left, right);
  item->pen = QPen(color);
  item->pen.setWidth(2);
  item->pen.setStyle(Qt::DashLine);
  return item;
}

// The visible range 1020–1040 lies inside the total interval 1000–1100. Records go in the order
// depth axis, hidden GR track, deviation track, and then, with userView, the user view and the
// image view.
COLUMN_WINDOW_Struct Window(LogPassIdentifier const& pass, bool userView)
{
  COLUMN_WINDOW_Struct window;
  window.view_top = Depth(1020.0);
  window.view_bottom = Depth(1040.0);
  window.override_flag = true;
  window.total_displayed_interval = GenericInterval<Depth>(Depth(1000.0), Depth(1100.0));

  auto axis = std::make_unique<VIEW_WIDGET_STRUCT>();
  axis->object_name = "VIEW_WIDGET_DEPTHAXIS";
  axis->view_name = "Depth";
  axis->shown = true;
  window.view_records.push_back(std::move(axis));

  auto automatic = std::make_unique<INTERMEDIATE_DATAVIEW_STRUCT>();
  automatic->view_name = "GR";
  automatic->shown = false;
  automatic->show_markers_a = true;
  automatic->scales.push_back(Scale("GR", 0, 0.1, 0.7, Qt::red));
  window.view_records.push_back(std::move(automatic));

  auto deviation = std::make_unique<BASE_DATAVIEW_STRUCT>();
  deviation->view_name = "Deviation";
  deviation->shown = true;
  deviation->show_baseline = true;
  window.view_records.push_back(std::move(deviation));
  // One splitter size per record pushed so far; the hidden GR track gets 0. Each optional record
  // below appends its own size, giving five sizes when userView is set.
  window.splitter_sizes = {60, 0, 120};

  if (userView)
  {
    auto user = std::make_unique<USER_DATAVIEW_STRUCT>();
    // The view name includes a non-ASCII character.
    user->view_name = "Brønn view";
    user->shown = true;
    user->curves = {DataChannelIdentifier(pass, 0), DataChannelIdentifier(pass, 1)};
    user->scales = {Scale("GR", 0, 0, 150, Qt::green), Scale("SP", 1, -80, 20, Qt::blue)};
    FillAreaDefinition fill;
    fill.name = "sand";
    fill.curve_a = user->curves[0];
    fill.curve_b = user->curves[1];
    fill.method = A_LEFT_OF_VALUE;
    fill.pattern = static_cast<Qt::BrushStyle>(14);
    fill.value = 2.5f;
    fill.colour = QColor(200, 100, 50);
    user->fills = {fill};
    window.view_records.push_back(std::move(user));
    window.splitter_sizes.append(200);

    auto image = std::make_unique<IMAGE_DATAVIEW_STRUCT>();
    image->view_name = "IMG";
    image->shown = true;
    image->log_pass_identifier = pass;
    image->array_mnemonic = "AR";
    image->color_interval = Interval(-3.25, 1000.0);
    image->color_scale_name = "Blue-Green-Red";
    window.view_records.push_back(std::move(image));
    window.splitter_sizes.append(90);
  }
  // Screen "B" lists two entries and "A" one; "A" is made the current screen.
  auto screenB = std::make_shared<ScreenEntries>(ScreenEntries{{"Depth", 60}, {"GR", 0}});
  auto screenA = std::make_shared<ScreenEntries>(ScreenEntries{{"GR", 100}});
  window.screens["B"] = screenB;
  window.screens["A"] = screenA;
  window.current_screen_name = "A";
  return window;
}

}  // namespace

// Survey 0 gets the metric pass, shifted by 0.1; survey 3 gets the optional field file, a second
// import of the same metric LAS, a time log and a storage copy of that pass's channel 1. Survey 3
// then gets text, zones and interpretation parameters. The container opened with
// GetWriteAccess(true) gets the well-level data.
SampleProject::SampleProject(QTemporaryDir const& dir, bool withFieldFile)
{
  DataContainer& data = container.GetWriteAccess(false);
  data.AddSurvey(0, "First");
  data.AddSurvey(3, "Brønn ✓");
  QString const metricPath = modeltest::WriteLas(
      dir, "metric.las", modeltest::DepthLas({1000.0, 1000.5, 1001.0, 1001.5}, {"GR", "SP"}));
  LogPassIdentifier const metric = Import(data, metricPath, 0);
  data.ApplyShift(metric, Depth(0.1));
  // The field file, when requested, is imported before the second metric pass, so the order of
  // passes in survey 3 differs between the two fixture variants.
  if (withFieldFile)
    Import(data, cxtest::DataPath("las/1001178549.las"), 3);
  LogPassIdentifier const second = Import(data, metricPath, 3);
  QString const timePath = modeltest::WriteLas(dir, "time.las", modeltest::TimeLas({0.0, 1.0, 2.0}));
  Import(data, timePath, 3);
  data.CopyDataChannelToStorage(DataChannelIdentifier(second, 1), 3);

  data.SetSurveyText(3, "Brønn ✓");
  data.SetInterpretationZones(3, {Zone(GenericInterval<Depth>(1000.0, 1010.0), "I1", QColor(1, 2, 3))});
  InterpretationParameters parameters;
  parameters.SetFlowRate(1200);
  parameters.SetVpcf(0.9f);
  parameters.SetSpinnerMnem("SPIN");
  parameters.SetUseFixedId(true);
  parameters.SetFixedIdValue(4.5f);
  parameters.SetUseSecondCaliper(false);
  parameters.SetFirstCaliperMnem("CAL1");
  data.SetInterpretationParameters(3, parameters);

  DataContainer& well = container.GetWriteAccess(true);
  well.SetPerforationZones({Zone(GenericInterval<Depth>(1500.0, 1510.0), "P1", QColor(10, 20, 30))});
  // The second zone track is left with no zones.
  ZoneTrack first("Zones 1");
  first.SetZones({Zone(GenericInterval<Depth>(900.0, 950.0), "Z1", QColor(255, 0, 0))});
  ZoneTrack secondTrack("Zones 2");
  well.SetZoneTracks({first, secondTrack});
  well.SetTrajectorySurvey({DirectionalSurveyItem(Depth(100.0), 1.5f, 45.0f)},
                           DirectionalSurveyTieInData{Depth(10.0), Depth(2.0), Depth(-3.0)});
  well.SetComponents({WellComponent(GenericInterval<Depth>(1200.0, 1201.0), "packer", WellComponentType::HUD)});
  well.SetMarkersA({DepthMarker(Depth(1005.0), "A1")});
  well.SetMarkersB({DepthMarker(Depth(1006.0), "B1"), DepthMarker(Depth(1007.0), "B2")});
  // The casing's component lengths add up to 1000 + 1500 = 2500, equal to its depth; the tubing's
  // single 2400 length also equals its depth.
  PipeString casing("Casing", Depth(2500.0), false,
                    {PipeComponent(Diameter(9.625), Diameter(8.681), 47.0f, Length(1000.0), "joint"),
                     PipeComponent(Diameter(0.1), Diameter(0.05), 1.0f, Length(1500.0), "shoe")});
  casing.SetOuterCementData(Depth(2000.0), Depth(1500.0), "cement");
  PipeString tubing("Tubing", Depth(2400.0), true,
                    {PipeComponent(Diameter(4.5), Diameter(3.958), 12.6f, Length(2400.0), "tubing")});
  well.SetPipeStringData({casing, tubing});
  well.SetWellName("A/B:C");

  // Survey 0 gets a window without the user and image views; survey 3 gets one with both, tied to
  // the second metric pass.
  windows.emplace(0, Window(metric, false));
  windows.emplace(3, Window(second, true));
}

}  // namespace projecttest
