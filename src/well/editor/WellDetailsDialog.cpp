/*
 * A dialog that edits a well's data held by a DataFacade. The data covers the directional survey
 * and tie-in, perforations, zone tracks, two marker lists, a flat pipe list, pipe strings,
 * components and the well name. The constructor loads every editor from the facade and connects
 * each button to a slot; those slots change only the editors. ApplyData, run by Apply and by OK,
 * first reads every editor, and any std::invalid_argument aborts with a message before the facade
 * is touched. It then writes back only the sections that differ from the stored ones and emits
 * UpdateColumnWindow_Signal, and OK closes the dialog only when this succeeds.
 */
#include "well/editor/WellDetailsDialog.h"

#include "ui_WellDetailsDialog.h"

#include "browser/DataFacade.h"
#include "model/core/Corevantis.h"
#include "model/core/CorevantisWidgets.h"
#include "model/core/SettingsSingleton.h"
#include "model/widgets/PopUpMessage.h"
#include "survey/DirectionalSurveyTable.h"
#include "survey/DirectionalSurveyTieInData.h"
#include "survey/SurveyImporter.h"
#include "survey/TieInWidget.h"
#include "survey/WellTrajectoryDialog.h"
#include "well/DepthMarker.h"
#include "well/PipeListConversion.h"
#include "well/PipeStringData.h"
#include "well/WellComponent.h"
#include "well/WellDetailsExporter.h"
#include "well/Zone.h"
#include "well/ZoneTrack.h"
#include "well/editor/DepthMarkerTable.h"
#include "well/editor/PipeComponentTable.h"
#include "well/editor/PipeStringTabWidget.h"
#include "well/editor/PipeTable.h"
#include "well/editor/WellComponentTable.h"
#include "well/editor/ZoneTabWidget.h"
#include "well/editor/ZoneTable.h"

#include <QColor>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <stdexcept>

namespace {

// Texts of the depth-marker combo box. OnGenerateDepthMarkers compares the current text with the
// first one to choose the target table.
QString const MARKER_A_NAME = QStringLiteral("Marker A");
QString const MARKER_B_NAME = QStringLiteral("Marker B");

// Start colours for the delete, add, import and recalculate buttons. ApplyButtonStyleSheet derives
// the other shades from them.
QString const& DeleteStartColor()
{
  static QString const color = QStringLiteral("#d49191");
  return color;
}
QString const& AddStartColor()
{
  static QString const color = QStringLiteral("#71d079");
  return color;
}
QString const& ImportStartColor()
{
  static QString const color = QStringLiteral("#b9b900");
  return color;
}
QString const& RecalculateStartColor()
{
  static QString const color = QStringLiteral("#c0c0ca");
  return color;
}

// A modal box used to show the text of caught exceptions.
void ShowPlainMessage(QString const& text)
{
  QMessageBox box;
  box.setText(text);
  box.exec();
}

// Positional comparison: same length and every pair equal.
template <typename List>
bool ListsDiffer(List const& a, List const& b)
{
  // Element order matters, so a reordered but otherwise equal list counts as changed. Only
  // operator== on the elements is needed.
  if (a.size() != b.size())
    return true;
  auto ib = b.begin();
  for (auto ia = a.begin(); ia != a.end(); ++ia, ++ib)
    if (!(*ia == *ib))
      return true;
  return false;
}

}  // namespace

WellDetailsDialog::WellDetailsDialog(QWidget* parent, DataFacade& frame)
    : QDialog(parent), ui_(new Ui_WellDetailsDialog), frame_(frame)
{
  ui_->setupUi(this);
  Corevantis::SetWindowSize(this, 0.4f, 0.6f);
  InitializeTitleAndButtons();

  // Survey
  ui_->survey_format_label->setText(GeneratePasteFormatString(QStringLiteral("FTFTF")));
  ui_->survey_table->AssignSurveyItemVector(frame_.GetDirectionalSurveyVector());
  ui_->tie_in_widget->SetValues(frame_.GetDirectionalTieInData());
  connect(ui_->pb_add_survey, &QPushButton::clicked, this, &WellDetailsDialog::OnAddSurvey);
  connect(ui_->pb_delete_survey, &QPushButton::clicked, this, &WellDetailsDialog::OnDeleteSurvey);
  connect(ui_->pb_import_survey, &QPushButton::clicked, this, &WellDetailsDialog::OnImportSurvey);
  connect(ui_->pb_recalculate_survey, &QPushButton::clicked, this, &WellDetailsDialog::OnRecalculateSurvey);

  // Perforations
  ui_->perf_format_label->setText(GeneratePasteFormatString(QStringLiteral("FTFTDTC")));
  ui_->perfos_table->SetDefaultColor(Qt::green);
  ui_->perfos_table->InitializeTable(frame_.GetPerforationZones());
  connect(ui_->pb_add_perfos, &QPushButton::clicked, this, &WellDetailsDialog::OnAddPerfo);
  connect(ui_->pb_delete_perfos, &QPushButton::clicked, this, &WellDetailsDialog::OnDeletePerfo);

  // Zone tracks
  ui_->zone_format_label->setText(GeneratePasteFormatString(QStringLiteral("FTFTDTC")));
  // Created without a parent. Inserting it into the layout makes the dialog its parent, so it is
  // destroyed with the dialog.
  zone_tabs_ = new MainZoneTabWidget(frame_.GetZoneTracks());
  ui_->zones_tab_h_layout->insertWidget(0, zone_tabs_);
  connect(ui_->pb_add_zones, &QPushButton::clicked, this, &WellDetailsDialog::OnAddZone);
  connect(ui_->pb_delete_zones, &QPushButton::clicked, this, &WellDetailsDialog::OnDeleteZone);
  connect(ui_->pb_add_zone_track, &QPushButton::clicked, this, &WellDetailsDialog::OnAddZoneTrack);
  connect(ui_->pb_delete_zone_track, &QPushButton::clicked, this, &WellDetailsDialog::OnDeleteZoneTrack);

  // Markers
  ui_->markers_a_format_label->setText(GeneratePasteFormatString(QStringLiteral("FTD")));
  ui_->markers_b_format_label->setText(GeneratePasteFormatString(QStringLiteral("FTD")));
  ui_->markers_a_table->InitializeTable(frame_.GetMarkersA());
  ui_->markers_b_table->InitializeTable(frame_.GetMarkersB());
  connect(ui_->pb_add_markers_a, &QPushButton::clicked, this, &WellDetailsDialog::OnAddMarkerA);
  connect(ui_->pb_delete_markers_a, &QPushButton::clicked, this, &WellDetailsDialog::OnDeleteMarkerA);
  connect(ui_->pb_add_markers_b, &QPushButton::clicked, this, &WellDetailsDialog::OnAddMarkerB);
  connect(ui_->pb_delete_markers_b, &QPushButton::clicked, this, &WellDetailsDialog::OnDeleteMarkerB);

  // Flat pipe list: always opens empty.
  ui_->pipes_format_label->setText(GeneratePasteFormatString(QStringLiteral("FTFTfTfTfTS<\"yes\"/\"no\">TD")));
  ui_->pipe_table->InitializeTable({});
  connect(ui_->pb_add_pipe, &QPushButton::clicked, this, &WellDetailsDialog::OnAddPipe);
  connect(ui_->pb_delete_pipe, &QPushButton::clicked, this, &WellDetailsDialog::OnDeletePipe);

  // Pipe strings
  ui_->pipe_components_format_label->setText(GeneratePasteFormatString(QStringLiteral("fTfTfTfTD")));
  // Loaded from the stored strings and owned through the layout, like the zone tabs.
  pipe_string_tabs_ = new MainPipeStringTabWidget(frame_.GetPipeStringData());
  ui_->main_pipestring_tab_layout->insertWidget(0, pipe_string_tabs_);
  ui_->depth_marker_cb->addItem(MARKER_A_NAME);
  ui_->depth_marker_cb->addItem(MARKER_B_NAME);
  connect(ui_->pb_add_pipe_component, &QPushButton::clicked, this, &WellDetailsDialog::OnAddPipeComponent);
  connect(ui_->pb_delete_pipe_component, &QPushButton::clicked, this, &WellDetailsDialog::OnDeletePipeComponent);
  connect(ui_->pb_add_pipe_string, &QPushButton::clicked, this, &WellDetailsDialog::OnAddPipeString);
  connect(ui_->pb_delete_pipe_string, &QPushButton::clicked, this, &WellDetailsDialog::OnDeletePipeString);
  connect(ui_->generate_markers_pb, &QPushButton::clicked, this, &WellDetailsDialog::OnGenerateDepthMarkers);
  connect(ui_->pb_export_pipestrings, &QPushButton::clicked, this, &WellDetailsDialog::OnExportPipeStrings);
  connect(ui_->pb_check_diameter_overlap, &QPushButton::clicked, this, &WellDetailsDialog::OnCheckDiameterOverlap);

  // Components
  ui_->components_format_label->setText(GeneratePasteFormatString(QStringLiteral("FTFTITD")));
  ui_->component_table->InitializeTable(frame_.GetComponents());
  connect(ui_->pb_add_component, &QPushButton::clicked, this, &WellDetailsDialog::OnAddComponent);
  connect(ui_->pb_delete_component, &QPushButton::clicked, this, &WellDetailsDialog::OnDeleteComponent);

  ui_->well_name_le->setText(frame_.GetWellName());

  // Connected only when the button box has an Apply button; OK goes through accept instead.
  if (QPushButton* apply = ui_->buttonBox->button(QDialogButtonBox::Apply))
    connect(apply, &QPushButton::clicked, this, &WellDetailsDialog::OnApply);
}

WellDetailsDialog::~WellDetailsDialog()
{
  // ui_ is a raw pointer created in the constructor and owned here.
  delete ui_;
}

void WellDetailsDialog::InitializeTitleAndButtons()
{
  QString prefix;
  // Separator settings other than the three listed leave the prefix empty.
  switch (SettingsSingleton::Instance()->GetSeparatorSelection()) {
    case US:
      prefix = QStringLiteral("US - eg. ");
      break;
    case INTERNATIONAL:
      prefix = QStringLiteral("International - eg. ");
      break;
    case ALTERNATIVE_INTERNATIONAL:
      prefix = QStringLiteral("Alternative International - eg. ");
      break;
    default:
      break;
  }
  // The title shows 1000 written with two decimals in the current number format, as a sample of
  // how numbers must be typed.
  setWindowTitle(windowTitle() + QStringLiteral("    Number format: ") + prefix +
                 Corevantis::FloatTypeToString(1000.0f, 2, false));
  for (QPushButton* button :
       {ui_->pb_delete_survey, ui_->pb_delete_perfos, ui_->pb_delete_zones, ui_->pb_delete_zone_track,
        ui_->pb_delete_markers_a, ui_->pb_delete_markers_b, ui_->pb_delete_pipe, ui_->pb_delete_pipe_component,
        ui_->pb_delete_pipe_string, ui_->pb_delete_component})
    ApplyButtonStyleSheet(button, DeleteStartColor());
  for (QPushButton* button : {ui_->pb_add_survey, ui_->pb_add_perfos, ui_->pb_add_zones, ui_->pb_add_zone_track,
                              ui_->pb_add_markers_a, ui_->pb_add_markers_b, ui_->pb_add_pipe,
                              ui_->pb_add_pipe_component, ui_->pb_add_pipe_string, ui_->pb_add_component})
    ApplyButtonStyleSheet(button, AddStartColor());
  ApplyButtonStyleSheet(ui_->pb_import_survey, ImportStartColor());
  ApplyButtonStyleSheet(ui_->pb_recalculate_survey, RecalculateStartColor());
}

void WellDetailsDialog::ApplyButtonStyleSheet(QPushButton* button, QString const& color)
{
  // Three shades of one hue: the start colour, one with its value scaled by 1.2 for the gradient's
  // end, and one at full value for hover. For example, a value of 200 gives 240 for the gradient
  // end.
  QColor const c1 = QColor::fromString(color);
  int const v = c1.value();
  int const s = c1.hslSaturation();
  int const h = c1.hue();
  QColor const c2 = QColor::fromHsv(h, s, static_cast<int>(v * 1.2), 255);
  QColor const c3 = QColor::fromHsv(h, s, 255, 255);
  // Built once. %1 and %2 are the ends of the normal gradient, and %3 fills both ends of the hover
  // gradient.
  static QString const style = QStringLiteral(
      "QPushButton {border: 2px solid #8f8f91;border-radius: 6px;background-color: qlineargradient(x1: 0, y1: 0, "
      "x2: 0, y2: 1, stop: 0 %1, stop: 1 %2);min-width: 80px;}\n"
      "QPushButton:hover {background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 %3, stop: 1 %3);}\n"
      "QPushButton:pressed {background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #dadbde, stop: 1 "
      "#f6f7fa);}\n"
      "QPushButton:flat {border: none;}\n"
      "QPushButton:default {border-color: navy;}");
  button->setStyleSheet(style.arg(c1.name(), c2.name(), c3.name()));
}

QString WellDetailsDialog::GeneratePasteFormatString(QString const& codes)
{
  QString result;
  for (int i = 0; i < codes.size(); ++i) {
    QChar const code = codes[i];
    switch (code.toLatin1()) {
      case 'F':
        result += Corevantis::FloatTypeToString(12345.67f, 2, false);
        break;
      case 'f':
        result += Corevantis::FloatTypeToString(4.5f, 3, false);
        break;
      case 'I':
        result += QStringLiteral("12");
        break;
      case 'T':
        result += QStringLiteral(" <TAB> ");
        break;
      case 'D':
        result += QStringLiteral("Description");
        break;
      case 'C':
        result += QStringLiteral(" <Hex-Color, eg. #ffffff> ");
        break;
      case 'S':
        // S followed by text in angle brackets copies that text with its brackets; for
        // S<"yes"/"no"> it adds <"yes"/"no">. It then moves i to the closing bracket so the loop
        // resumes after it. Without a closing bracket, the rest of the codes is copied.
        if (i + 1 < codes.size() && codes[i + 1] == QLatin1Char('<')) {
          int const end = codes.indexOf(QLatin1Char('>'), i + 1);
          int const stop = end < 0 ? codes.size() - 1 : end;
          result += codes.mid(i + 1, stop - i);
          i = stop;
        } else {
          // An S not followed by an opening bracket skips the next code.
          ++i;
        }
        break;
      default:
        result += QStringLiteral("ERROR");
        break;
    }
  }
  return result;
}

void WellDetailsDialog::DeleteSelectedTableRows(QTableWidget* table)
{
  // The selection is read again after each removal because later rows shift up. The loop stops
  // once nothing is selected.
  while (!table->selectedItems().isEmpty())
    table->removeRow(table->selectedItems().first()->row());
}

QString WellDetailsDialog::GetWellName() const
{
  return ui_->well_name_le->text();
}

// Only the well name is carried.
MiscWellDetails WellDetailsDialog::GetMiscWellDetails() const
{
  return MiscWellDetails{GetWellName()};
}

void WellDetailsDialog::SetMiscWellDetails(MiscWellDetails const& details)
{
  ui_->well_name_le->setText(details.well_name);
}

bool WellDetailsDialog::ApplyData()
{
  // Every editor is read into these locals first, so one bad table leaves the facade untouched.
  std::vector<DirectionalSurveyItem> stations;
  DirectionalSurveyTieInData tieIn;
  QList<Zone> perforations;
  QList<ZoneTrack> zoneTracks;
  QList<DepthMarker> markersA;
  QList<DepthMarker> markersB;
  QList<Pipe> pipes;
  std::vector<PipeString> strings;
  QList<WellComponent> components;
  QString wellName;
  try {
    stations = ui_->survey_table->GetSurveyVector();
    tieIn = ui_->tie_in_widget->GetValues();
    perforations = ui_->perfos_table->GetZones();
    zoneTracks = zone_tabs_->GetZoneTracks();
    markersA = ui_->markers_a_table->GetMarkers();
    markersB = ui_->markers_b_table->GetMarkers();
    pipes = ui_->pipe_table->GetPipes_OD_Sorted();
    strings = pipe_string_tabs_->GetPipeStringData();
    components = ui_->component_table->GetComponents();
    wellName = ui_->well_name_le->text();
  } catch (std::invalid_argument const& error) {
    // The first error aborts the apply; no section is written and the dialog stays as it is.
    ShowPlainMessage(QString::fromStdString(error.what()));
    return false;
  }

  // The survey against the stored stations (not the trajectory, which is
  // empty below two stations).
  DirectionalSurveyTieInData const storedTieIn = frame_.GetDirectionalTieInData();
  // Compared field by field in metric values. Any difference in tvd, ns or ew, or any change in
  // the stations, rewrites the survey with the tie-in.
  bool const tieInDiffers = tieIn.tvd.GetValue_metric() != storedTieIn.tvd.GetValue_metric() ||
                            tieIn.ns.GetValue_metric() != storedTieIn.ns.GetValue_metric() ||
                            tieIn.ew.GetValue_metric() != storedTieIn.ew.GetValue_metric();
  if (tieInDiffers || ListsDiffer(stations, frame_.GetDirectionalSurveyVector())) {
    frame_.SetTrajectorySurvey(stations, tieIn);
    // Set only when the survey is rewritten, and never cleared here, so it stays set across later
    // applies.
    inclination_changed_ = true;
  }
  // Each section is written only when it differs from what the facade holds, in order, length or
  // any element.
  if (ListsDiffer(perforations, frame_.GetPerforationZones()))
    frame_.SetPerforationZones(perforations);
  if (ListsDiffer(zoneTracks, frame_.GetZoneTracks()))
    frame_.SetZoneTracks(zoneTracks);
  if (ListsDiffer(markersA, frame_.GetMarkersA()))
    frame_.SetMarkersA(markersA);
  if (ListsDiffer(markersB, frame_.GetMarkersB()))
    frame_.SetMarkersB(markersB);

  std::vector<PipeString> storedStrings = frame_.GetPipeStringData().GetPipeStringVector();
  if (ListsDiffer(strings, storedStrings)) {
    frame_.SetPipeStringData(strings);
    // storedStrings takes the edited list so that the pipe rows below are added to it and not to
    // the old stored list.
    storedStrings = strings;
  }
  // Strings made from the pipe rows go after those just stored, so a repeated
  // apply gives the same result and edits of the string tabs stay.
  if (!pipes.isEmpty()) {
    ConvertPipeListToPipeStringVector(pipes, storedStrings);
    frame_.SetPipeStringData(storedStrings);
  }
  // Compared with the stored name, so an unchanged name causes no write.
  if (wellName != frame_.GetWellName())
    frame_.SetWellName(wellName);
  if (ListsDiffer(components, frame_.GetComponents()))
    frame_.SetComponents(components);

  // Emitted after every successful apply, even when nothing was written.
  emit UpdateColumnWindow_Signal();
  return true;
}

void WellDetailsDialog::OnApply()
{
  // The result is ignored: errors were already shown inside ApplyData, and Apply never closes the
  // dialog.
  ApplyData();
}

void WellDetailsDialog::accept()
{
  // A failed apply keeps the dialog open so the input can be corrected.
  if (ApplyData())
    QDialog::accept();
}

void WellDetailsDialog::OnDeleteSurvey()
{
  ui_->survey_table->DeleteSelectedRows();
}

void WellDetailsDialog::OnAddSurvey()
{
  ui_->survey_table->AddRow();
}

void WellDetailsDialog::OnImportSurvey()
{
  SurveyImporter importer(nullptr);
  // A cancelled import leaves the survey table unchanged.
  if (importer.exec() != QDialog::Accepted)
    return;
  try {
    // The imported survey replaces the table contents. A std::invalid_argument is shown and not
    // propagated.
    ui_->survey_table->AssignSurveyItemVector(importer.GetSurvey());
  } catch (std::invalid_argument const& error) {
    ShowPlainMessage(QString::fromStdString(error.what()));
  }
}

void WellDetailsDialog::OnRecalculateSurvey()
{
  // Works on the editor contents, not the stored survey, so unapplied edits are included.
  WellTrajectoryDialog dialog(ui_->survey_table->GetSurveyVector(), ui_->tie_in_widget->GetValues(), this);
  dialog.exec();
}

void WellDetailsDialog::OnDeletePerfo()
{
  ui_->perfos_table->DeleteSelectedRows();
}

void WellDetailsDialog::OnAddPerfo()
{
  // New perforations start as a zero-length interval at depth 0, coloured green like the table
  // default.
  ui_->perfos_table->AddRow(Zone(GenericInterval<Depth>(Depth(0.0), Depth(0.0)), QString(), Qt::green));
}

void WellDetailsDialog::OnDeleteZone()
{
  // Nothing happens without a current zone track.
  if (ZoneTable* table = zone_tabs_->GetCurrentZoneTable())
    table->DeleteSelectedRows();
}

void WellDetailsDialog::OnAddZone()
{
  if (ZoneTable* table = zone_tabs_->GetCurrentZoneTable())
    table->AddRow(Zone(GenericInterval<Depth>(Depth(0.0), Depth(0.0)), QString(), Qt::red));
}

void WellDetailsDialog::OnDeleteZoneTrack()
{
  if (zone_tabs_->count() == 0)
    return;
  // The current zone track is removed only after a Yes answer.
  auto const answer =
      QMessageBox::question(this, QStringLiteral("Zone Track"),
                            QStringLiteral("Do you really want to delete the current Zone Track?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
  if (answer == QMessageBox::Yes)
    zone_tabs_->DeleteCurrentZoneTrack();
}

void WellDetailsDialog::OnAddZoneTrack()
{
  // The new track becomes the current tab through the index it returns.
  zone_tabs_->setCurrentIndex(zone_tabs_->AddZoneTrack(QStringLiteral("New Zone Track")));
}

void WellDetailsDialog::OnDeleteMarkerA()
{
  ui_->markers_a_table->DeleteSelectedRows();
}

void WellDetailsDialog::OnAddMarkerA()
{
  ui_->markers_a_table->AddRow();
}

void WellDetailsDialog::OnDeleteMarkerB()
{
  ui_->markers_b_table->DeleteSelectedRows();
}

void WellDetailsDialog::OnAddMarkerB()
{
  ui_->markers_b_table->AddRow();
}

void WellDetailsDialog::OnDeletePipe()
{
  // The flat pipe table is cleared by selection through DeleteSelectedTableRows.
  DeleteSelectedTableRows(ui_->pipe_table);
}

void WellDetailsDialog::OnAddPipe()
{
  ui_->pipe_table->AddEmptyRow();
}

void WellDetailsDialog::OnDeletePipeComponent()
{
  if (PipeComponentTable* table = pipe_string_tabs_->GetCurrentPipeComponentTable())
    table->DeleteSelectedRows();
}

void WellDetailsDialog::OnAddPipeComponent()
{
  if (PipeComponentTable* table = pipe_string_tabs_->GetCurrentPipeComponentTable())
    table->InsertRow();
}

void WellDetailsDialog::OnDeletePipeString()
{
  if (pipe_string_tabs_->count() == 0)
    return;
  auto const answer =
      QMessageBox::question(this, QStringLiteral("Pipe String"),
                            QStringLiteral("Do you really want to delete the current Pipe String?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
  if (answer == QMessageBox::Yes)
    pipe_string_tabs_->DeleteCurrentPipeStringTab();
}

void WellDetailsDialog::OnAddPipeString()
{
  // New strings start at INVALID_SET_DEPTH, so applying fails on that string until a real set
  // depth is typed in.
  pipe_string_tabs_->setCurrentIndex(
      pipe_string_tabs_->AddPipeString(QStringLiteral("<pipe string name>"), INVALID_SET_DEPTH, false));
}

void WellDetailsDialog::OnGenerateDepthMarkers()
{
  if (pipe_string_tabs_->count() == 0)
    return;
  // Any text other than the Marker A name sends the markers to the B table.
  DepthMarkerTable* target =
      ui_->depth_marker_cb->currentText() == MARKER_A_NAME ? ui_->markers_a_table : ui_->markers_b_table;
  try {
    // Reading the current page may throw before any marker is appended. Otherwise one marker is
    // added per component, at its top depth with its description.
    PipeString const string = pipe_string_tabs_->GetCurrentPipeString();
    for (auto const& component : string.GetPipeComponentVector())
      target->AppendRow(DepthMarker(component.GetDepth().top, component.description));
  } catch (std::invalid_argument const& error) {
    ShowPlainMessage(QString::fromStdString(error.what()));
  }
}

void WellDetailsDialog::OnCheckDiameterOverlap()
{
  try {
    // A temporary PipeStringData built from the editor tabs, so the check covers unapplied edits
    // and leaves the facade alone.
    PipeStringData data;
    data.SetPipeStringVector(pipe_string_tabs_->GetPipeStringData());
    QString const report = data.CheckForDiameterOverlap();
    // An empty report means no overlap was found.
    if (report.isEmpty())
      QMessageBox::warning(nullptr, QStringLiteral("Casing/tubing data"), QStringLiteral("No diameter-overlaps found"),
                           QMessageBox::Ok);
    else
      QMessageBox::warning(nullptr, QStringLiteral("Inconsistent casing/tubing data"), report, QMessageBox::Ok);
  } catch (std::invalid_argument const& error) {
    ShowPlainMessage(QString::fromStdString(error.what()));
  }
}

void WellDetailsDialog::OnExportPipeStrings()
{
  try {
    WellDetailsExporter exporter;
    // Exports the editor contents, not the stored data, and passes the well name as typed to
    // SaveToFile.
    exporter.ExportPipeStrings(pipe_string_tabs_->GetPipeStringData());
    exporter.ExportWellComponents(ui_->component_table->GetComponents());
    exporter.SaveToFile(ui_->well_name_le->text(), this);
  } catch (std::invalid_argument const& error) {
    ShowPlainMessage(QString::fromStdString(error.what()));
  }
}

void WellDetailsDialog::OnDeleteComponent()
{
  ui_->component_table->DeleteSelectedRows();
}

void WellDetailsDialog::OnAddComponent()
{
  ui_->component_table->AddRow();
}

void WellDetailsDialog::keyPressEvent(QKeyEvent* event)
{
  // Keys other than Delete go to the base handler unchanged.
  if (event->key() != Qt::Key_Delete) {
    QWidget::keyPressEvent(event);
    return;
  }
  // Only the first visible table in this order gets the delete. Tables on hidden tabs report not
  // visible, so only the shown tab is affected.
  if (ui_->survey_table->isVisible()) {
    ui_->survey_table->DeleteSelectedRows();
  } else if (ui_->perfos_table->isVisible()) {
    ui_->perfos_table->DeleteSelectedRows();
  } else if (zone_tabs_->isVisible()) {
    if (ZoneTable* table = zone_tabs_->GetCurrentZoneTable())
      table->DeleteSelectedRows();
  } else if (ui_->markers_a_table->isVisible()) {
    ui_->markers_a_table->DeleteSelectedRows();
  } else if (ui_->markers_b_table->isVisible()) {
    ui_->markers_b_table->DeleteSelectedRows();
  } else if (ui_->pipe_table->isVisible()) {
    DeleteSelectedTableRows(ui_->pipe_table);
  } else if (pipe_string_tabs_->isVisible()) {
    if (PipeComponentTable* table = pipe_string_tabs_->GetCurrentPipeComponentTable())
      table->DeleteSelectedRows();
  }
}

void WellDetailsDialog::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  // A new popup replaces the previous one on every show, so the number-format reminder appears
  // each time the dialog opens.
  popup_ = std::make_shared<PopUpMessage>(
      10000,
      QStringLiteral("When importing or pasting data\n ensure that the application's number format\n matches the "
                     "imported data's.\n(Can be changed in \"Settings\")"),
      nullptr);
  popup_->ShowDesktopCorner();
}
