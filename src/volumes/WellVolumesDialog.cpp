/*
 * Shows a well's fluid volumes in a dialog with a depth axis, a sketch and two tables, and lets
 * the user calculate volumes over a depth interval. The constructor reads the tubing, annulus,
 * casing and inner-path component lists and the shallowest production packer. CalculateWellVolumes
 * then fills the tables once and builds the tubing and annulus profiles that decide whether
 * circulation is enabled. Each table row stores its top and bottom depth in metres on the volume
 * item, and HandleRowSelection reads them to shade the sketch. OnCalculateClicked reads the two
 * depth fields and subtracts top-down volumes; check_text_ collects a trace for the check dialog.
 */
#include "volumes/WellVolumesDialog.h"

#include "ui_WellVolumesDialog.h"

#include "model/core/Corevantis.h"
#include "model/core/CorevantisWidgets.h"
#include "model/core/Length.h"
#include "model/core/SettingsSingleton.h"
#include "model/widgets/TextEditorDialog.h"
#include "survey/DirectionalSurveyData.h"
#include "volumes/DepthInput.h"
#include "volumes/MfcVolumeCalculationWidget.h"
#include "volumes/ValueUnitWidgets.h"
#include "volumes/WellVolumesDepthAxis.h"
#include "volumes/WellVolumesSketch.h"
#include "well/PipeStringData.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// A section heading for the check text: two blank lines, then the title between two runs of width
// '=' signs. Example: width 3 and title X give two newlines, then ===X===, then a newline.
QString Header(QString const& title, int width)
{
  QString const rule(width, QLatin1Char('='));
  return QStringLiteral("\n\n") + rule + title + rule + QStringLiteral("\n");
}

QString DepthArg(Depth const& depth)
{
  // The depth in the settings unit, with six significant digits in 'g' format and no grouping, for
  // the check text.
  return Corevantis::UngroupedNumberText(depth.GetValue_settings_unit(), 'g', 6);
}

Depth Shallower(Depth const& a, Depth const& b)
{
  // Compared in metres, so the settings unit does not matter; a tie returns the first argument.
  return a.GetValue_metric() <= b.GetValue_metric() ? a : b;
}

Depth Deeper(Depth const& a, Depth const& b)
{
  return a.GetValue_metric() >= b.GetValue_metric() ? a : b;
}

bool Within(Depth const& depth, GenericInterval<Depth> const& interval)
{
  double const d = depth.GetValue_metric();
  // Both ends are inclusive; a NaN depth is outside.
  return d >= interval.top.GetValue_metric() && d <= interval.bottom.GetValue_metric();
}

std::optional<WellComponent> FindPacker(QList<WellComponent> const& components)
{
  // Keeps the production packer with the shallowest top. At equal tops the first in the list wins;
  // with no packer the optional is empty.
  std::optional<WellComponent> packer;
  for (WellComponent const& component : components)
  {
    if (component.type != WellComponentType::ProductionPacker)
      continue;
    if (!packer || component.depth.top.GetValue_metric() < packer->depth.top.GetValue_metric())
      packer = component;
  }
  return packer;
}

std::vector<WellComponent> FindComponents(QList<WellComponent> const& components, unsigned mask)
{
  std::vector<WellComponent> found;
  for (WellComponent const& component : components)
  {
    auto const type = static_cast<int>(component.type);
    // The type's enum value is used as a bit position in mask. Values of 0 or less and 32 or more
    // never match, which keeps the shift within the mask's width.
    if (type > 0 && type < 32 && (mask & (1u << type)) != 0)
      found.push_back(component);
  }
  // stable_sort keeps list order among components that compare equal under WellComponent's
  // operator<.
  std::stable_sort(found.begin(), found.end());
  return found;
}

}  // namespace

WellVolumesDialog::WellVolumesDialog(QWidget* parent, PipeStringData const& pipeStrings,
                                     QList<WellComponent> const& components, DirectionalSurveyData const& survey,
                                     std::vector<std::weak_ptr<DepthLogPass const>> caliperPasses)
  : QDialog(parent), ui_(new Ui_WellVolumesDialog), pipe_strings_(pipeStrings), survey_(survey)
{
  // The lists are copied into members before setupUi; CalculateWellVolumes and the click handlers
  // read them later.
  accessible_tubing_ = pipeStrings.FindAccessibleTubingAssembly();
  complete_tubing_ = pipeStrings.FindCompleteTubingAssembly();
  annulus_assembly_ = pipeStrings.Find_A_AnnulusAssembly();
  // Production casings are looked up only below the end of the accessible tubing. Without
  // accessible tubing the list stays empty, and no liner rows are made.
  if (!accessible_tubing_.empty())
    production_casings_ = pipeStrings.FindProductionCasings(accessible_tubing_.back().GetMaxDepth());
  production_packer_ = FindPacker(components);
  inner_path_ = pipeStrings.FindInnerComponentsFromTop();

  ui_->setupUi(this);
  // Kept so number fields can be rewritten from this format when the separator changes.
  number_locale_ = SettingsSingleton::Instance()->GetLocale();
  Corevantis::SetWindowSize(this, 0.7f, 0.7f);

  // An empty default interval when the pipe data has none.
  GenericInterval<Depth> const interval = pipeStrings.GetDepthInterval().value_or(GenericInterval<Depth>());
  auto* axis = new WellVolumesDepthAxis(interval);
  axis->setMinimumWidth(50);
  ui_->main_horizontal_layout->addWidget(axis);
  sketch_ = new WellVolumesSketch(nullptr, pipeStrings, components);
  sketch_->setMinimumSize(300, 300);
  ui_->main_horizontal_layout->addWidget(sketch_);

  // Must run after setupUi, since it writes to the tables. It must also run before the circulation
  // button is enabled, which reads the profiles it builds.
  CalculateWellVolumes(pipeStrings, components);
  // Tables are sized only after they have been filled.
  VerticalResizeTableToContents(ui_->annulus_tw);
  VerticalResizeTableToContents(ui_->tubing_liner_tw);

  QPushButton* debug = ui_->buttonBox->addButton(QStringLiteral("Check Calculations"), QDialogButtonBox::HelpRole);
  QPushButton* pressureVolume =
      ui_->buttonBox->addButton(QStringLiteral("P-V Calculations"), QDialogButtonBox::HelpRole);
  circulation_button_ =
      ui_->buttonBox->addButton(QStringLiteral("Circulation Calculations"), QDialogButtonBox::HelpRole);
  // Circulation needs both fluid paths.
  circulation_button_->setEnabled(!tubing_profile_.IsEmpty() && !annulus_profile_.IsEmpty());
  // The help role would otherwise also emit helpRequested only; the buttons act on their own.
  connect(debug, &QPushButton::clicked, this, &WellVolumesDialog::OnDebugButtonClicked);
  connect(pressureVolume, &QPushButton::clicked, this, &WellVolumesDialog::OnPressureVolumeCalculationsButtonClicked);
  connect(circulation_button_, &QPushButton::clicked, this, &WellVolumesDialog::OnCirculationCalculationsButtonClicked);
  // Clicking a row and moving the current cell both reach HandleRowSelection, so keyboard moves
  // also shade the sketch.
  for (QTableWidget* table : {ui_->annulus_tw, ui_->tubing_liner_tw})
  {
    connect(table, &QTableWidget::cellClicked, this, &WellVolumesDialog::OnCellClicked);
    connect(table, &QTableWidget::currentCellChanged, this, &WellVolumesDialog::OnCurrentCellChanged);
  }
  ui_->calculate_pb->setDefault(true);
  connect(ui_->calculate_pb, &QPushButton::clicked, this, &WellVolumesDialog::OnCalculateClicked);
  connect(ui_->reset_pb, &QPushButton::clicked, this, &WellVolumesDialog::OnResetClicked);
  // Results shown beside a depth that has since been edited no longer belong to it.
  for (DepthInput* field : {ui_->top_depth_le, ui_->bottom_depth_le})
    connect(field, &QLineEdit::textEdited, this, &WellVolumesDialog::ClearIntervalResults);

  if (inner_path_.empty())
  {
    // Nothing to enter a depth in.
    ui_->top_depth_le->setEnabled(false);
    ui_->bottom_depth_le->setEnabled(false);
    ui_->calculate_pb->setEnabled(false);
  }
  else
  {
    // The validators accept depths from the first inner component's top to the last one's bottom.
    GenericInterval<Depth> const range(inner_path_.front().GetMinDepth(), inner_path_.back().GetMaxDepth());
    ui_->top_depth_le->SetValidator(range);
    ui_->bottom_depth_le->SetValidator(range);
  }
  // Fills both depth fields with the path's ends and sets the group title; does nothing without an
  // inner path.
  ResetInterval();

  // The caliper panel is created last and is given the pass list by move.
  caliper_panel_ = new MfcVolumeCalculationWidget(std::move(caliperPasses));
  ui_->custom_volume_calculation_layout->addWidget(caliper_panel_, 1);
}

WellVolumesDialog::~WellVolumesDialog()
{
  // ui_ is allocated in the constructor and freed here; the widgets set up through it belong to
  // the dialog.
  delete ui_;
}

void WellVolumesDialog::Warn(QString const& title, QString const& text)
{
  QMessageBox::warning(this, title, text, QMessageBox::Ok);
}

void WellVolumesDialog::CalculateWellVolumes(PipeStringData const&, QList<WellComponent> const& components)
{
  // check_text_ is rebuilt from scratch on each full calculation.
  check_text_.clear();
  QList<QString> messages;
  QString const unit = Length::GetSettingsDepthUnit();

  // With complete tubing the dialog shows annulus, tubing, liner and misc rows; without it, only
  // running totals along the inner path.
  if (!complete_tubing_.empty())
  {
    // The annulus step runs first and assigns check_text_ its own text, so the tubing sections
    // appended below follow it.
    if (!annulus_assembly_.empty())
      CalculateAnnulusVolumes(components, messages);

    // Tubing.
    Volume tubing(-1.0);
    check_text_ += Header(QStringLiteral("FULL TUBING/LINER VOLUMES"), 58) + QStringLiteral("\nTubing Volume\n");
    // tubing stays at -1 when nothing is computed, which keeps the Total row below hidden.
    try
    {
      // The profile runs through the accessible tubing and on through the production casings below
      // it, so one profile answers both the tubing and the liner volumes.
      tubing_profile_ = VolumeVector(accessible_tubing_, production_casings_, messages);
      if (!accessible_tubing_.empty())
      {
        Depth const end = accessible_tubing_.back().GetMaxDepth();
        tubing = tubing_profile_.CalculateVolume(end);
        AddVolumeToTable(ui_->tubing_liner_tw, QStringLiteral("Tubing Volume"), tubing,
                         accessible_tubing_.front().GetMinDepth(), end);
      }
    }
    catch (std::invalid_argument const& e)
    {
      // An invalid_argument leaves an empty profile. That disables circulation and skips the liner
      // and misc rows.
      tubing_profile_ = VolumeVector();
      Warn(QStringLiteral("Missing diameter-data"), QString::fromUtf8(e.what()));
    }

    // NaN without accessible tubing; in that case it only reaches the check text, since the liner
    // block needs a built tubing profile.
    Depth const end = accessible_tubing_.empty() ? Depth(std::nan("")) : accessible_tubing_.back().GetMaxDepth();
    check_text_ += QStringLiteral("\nEnd-of-Tubing depth: %1 %2 MD\n").arg(DepthArg(end), unit) +
                   QStringLiteral("\nLiner Volumes\n");
    // The liner and total rows need casing below the tubing and a built tubing profile.
    Volume liner(-1.0);
    if (!production_casings_.empty() && !tubing_profile_.IsEmpty())
    {
      try
      {
        Depth const bottom = production_casings_.back().GetMaxDepth();
        // Liner volume is the volume to the casing bottom less the tubing volume. Example: 120 to
        // the casing bottom and 80 in the tubing leave 40.
        liner = tubing_profile_.CalculateVolume(bottom) - tubing;
        AddVolumeToTable(ui_->tubing_liner_tw, QStringLiteral("Liner Volume"), liner, end, bottom);
        // The Total row needs both parts positive, so a failed or empty part hides it.
        if (tubing.GetVolume_m3() > 0 && liner.GetVolume_m3() > 0)
          AddVolumeToTable(ui_->tubing_liner_tw, QStringLiteral("Total Volume"), tubing + liner,
                           accessible_tubing_.front().GetMinDepth(), bottom);
      }
      catch (std::invalid_argument const& e)
      {
        Warn(QStringLiteral("Missing diameter-data"), QString::fromUtf8(e.what()));
      }
    }

    check_text_ += Header(QStringLiteral("MISC TUBING VOLUMES"), 58);
    if (!tubing_profile_.IsEmpty())
    {
      GenericInterval<Depth> const total = tubing_profile_.GetTotalDepthInterval();
      // Only misc components whose top lies within the tubing profile get a row, each showing the
      // volume from the tubing top down to that component.
      for (WellComponent const& component : FindMiscTubingComponents(components))
      {
        if (!Within(component.depth.top, total))
          continue;
        try
        {
          QString const description = GenerateWellComponentDescription(component);
          check_text_ += QStringLiteral("\n") + description + QStringLiteral(":\n");
          AddVolumeToTable(ui_->tubing_liner_tw, description, tubing_profile_.CalculateVolume(component.depth.top),
                           accessible_tubing_.front().GetMinDepth(), component.depth.top);
        }
        catch (std::invalid_argument const& e)
        {
          Warn(QStringLiteral("Missing diameter-data"), QString::fromUtf8(e.what()));
        }
      }
    }
  }
  else
  {
    // No tubing: the annulus table is hidden and the inner path is listed component by component
    // with running totals.
    ui_->label_tubing_liner->setText(QStringLiteral("Well Volumes (to bottom of component)"));
    ui_->annulus_tw->hide();
    ui_->label_annulus->hide();
    // The whole-well profile is built here with its notes dropped; the loop below computes each
    // component's volume and notes again.
    well_profile_ = GenerateInnerVolumeVector();
    check_text_ += Header(QStringLiteral("WELL VOLUMES (NO TUBING IN WELL"), 58);
    // Starts from the default Volume and adds each component, so each row shows the volume from
    // the path top to that component's bottom.
    Volume cumulative;
    for (CalculatedPipeComponent const& component : inner_path_)
    {
      try
      {
        CalculatedPipeComponent::VolumeResult const result = component.CalculateVolume();
        cumulative += result.volume;
        if (!result.note.empty())
          messages.append(QString::fromStdString(result.note));
        check_text_ += PipeStringData::GenerateDebugString(component, component.GetMinDepth(), component.GetMaxDepth(),
                                                           result.volume, cumulative);
        AddVolumeToTable(ui_->tubing_liner_tw, GeneratePipeComponentDescription(component), cumulative,
                         inner_path_.front().GetMinDepth(), component.GetMaxDepth());
      }
      catch (std::invalid_argument const& e)
      {
        Warn(QStringLiteral("Missing diameter-data"), QString::fromUtf8(e.what()));
        // The first component that fails ends the list, since the running totals after it could
        // not include its volume.
        break;
      }
    }
  }

  // Notes from all steps are shown together, each once, after the tables are filled.
  if (!messages.isEmpty())
  {
    messages.removeDuplicates();
    QString text;
    for (QString const& message : messages)
      text += message + QStringLiteral("\n");
    QMessageBox::warning(nullptr, QStringLiteral("Invalid Pipe Data"), text, QMessageBox::Ok);
  }
}

void WellVolumesDialog::CalculateAnnulusVolumes(QList<WellComponent> const& components, QList<QString>& messages)
{
  try
  {
    // Without a packer no annulus row is made and annulus_profile_ stays empty, which keeps
    // circulation disabled.
    if (!production_packer_)
    {
      Warn(QStringLiteral("Missing Production Packer"),
           QStringLiteral("Unable to perform A-annulus calculations without a Production Packer component specified "
                          "in  \"Well Details/Components\""));
      return;
    }
    Depth const packer = production_packer_->depth.top;
    // The common interval of the annulus casing and the complete tubing, cut at the packer top.
    // Its bottom lies above the packer when either string ends above it. The rows are then marked
    // invalid, and the message names the short string, checking the casing first.
    GenericInterval<Depth> const common = CalculateCommonAnnulusInterval(Depth(-9999.0), packer);
    bool const invalid = common.bottom.GetValue_metric() < packer.GetValue_metric();
    if (invalid)
    {
      QString text;
      if (annulus_assembly_.back().GetMaxDepth().GetValue_metric() < packer.GetValue_metric())
        text = QStringLiteral("Casing string does not reach production packer depth.<BR><BR>");
      else if (complete_tubing_.back().GetMaxDepth().GetValue_metric() < packer.GetValue_metric())
        text = QStringLiteral("Tubing string does not reach production packer depth.<BR><BR>");
      text += QStringLiteral("Verify that the wellsketch looks correct(e.g OD of tubing components do not extend "
                             "beyond ID of corresponding outside casing components)");
      Warn(QStringLiteral("WARNING: Incorrect A-Annulus volume calculation"), text);
    }
    // Assigned, not appended: this text opens check_text_ for the whole calculation.
    check_text_ = QStringLiteral("Packer depth: %1 %2 MD\n").arg(DepthArg(packer), Length::GetSettingsDepthUnit()) +
                  Header(QStringLiteral("MISC CASING VOLUMES"), 58) +
                  QStringLiteral("\nCasing/Liner Capacities down to production packer (A-annulus volume + tubing "
                                 "displacement)\n");
    // The annulus profile runs from the strings' common top down to the packer at most.
    annulus_profile_ = VolumeVector(complete_tubing_, annulus_assembly_, packer, messages);
    if (invalid)
    {
      // The packer lies below the annulus profile: take what the common interval holds.
      AddVolumeToTable(ui_->annulus_tw, QStringLiteral("A-Annulus Volume (INVALID CALCULATION)"),
                       annulus_profile_.CalculateVolume(common.bottom), common.top, common.bottom);
    }
    else
    {
      // Valid case: common.bottom equals the packer depth, so the volume and the row's range end
      // at the same depth.
      AddVolumeToTable(ui_->annulus_tw, QStringLiteral("A-Annulus Volume"), annulus_profile_.CalculateVolume(packer),
                       common.top, common.bottom);
    }
    // Each misc annulus component within the common interval gets the annulus volume from the
    // common top down to its own top.
    for (WellComponent const& component : FindMiscAnnulusComponents(components))
    {
      if (!Within(component.depth.top, common))
        continue;
      QString const description = GenerateWellComponentDescription(component);
      check_text_ += QStringLiteral("\nComponent: ") + description + QStringLiteral("\n");
      GenericInterval<Depth> const interval = CalculateCommonAnnulusInterval(Depth(-9999.0), component.depth.top);
      AddVolumeToTable(ui_->annulus_tw, description, annulus_profile_.CalculateVolume(interval), interval.top,
                       component.depth.top);
    }
  }
  catch (std::invalid_argument const& e)
  {
    // A missing diameter clears the whole annulus profile; other exceptions are reported but leave
    // whatever profile was already built.
    annulus_profile_ = VolumeVector();
    Warn(QStringLiteral("Missing diameter-data"), QString::fromUtf8(e.what()));
  }
  catch (std::exception const& e)
  {
    Warn(QStringLiteral("Exception cought during volume calculations"), QString::fromUtf8(e.what()));
  }
}

void WellVolumesDialog::AddVolumeToTable(QTableWidget* table, QString const& description, Volume const& volume,
                                         Depth const& top, Depth const& bottom)
{
  // Appends a row: column 0 holds the description, also as tooltip, and column 1 the volume in
  // bbls with no decimals. Top and bottom are stored in metres under Qt::UserRole, so
  // HandleRowSelection gets the interval back without parsing text.
  int const row = table->rowCount();
  table->insertRow(row);
  auto* descriptionItem = new QTableWidgetItem(description);
  descriptionItem->setToolTip(description);
  table->setItem(row, 0, descriptionItem);
  auto* volumeItem = new QTableWidgetItem(ResultNumberText(volume.GetVolume_bbls(), 0));
  volumeItem->setData(Qt::UserRole, QVariantList{top.GetValue_metric(), bottom.GetValue_metric()});
  table->setItem(row, 1, volumeItem);
}

void WellVolumesDialog::VerticalResizeTableToContents(QTableWidget* table)
{
  // Stretches the description column, then fixes the height to the visible rows, plus the
  // horizontal scroll bar and header when shown, plus both frame borders. The table then neither
  // scrolls vertically nor leaves empty space.
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  int height = 0;
  for (int row = 0; row < table->rowCount(); ++row)
    if (!table->isRowHidden(row))
      height += table->rowHeight(row);
  if (!table->horizontalScrollBar()->isHidden())
    height += table->horizontalScrollBar()->sizeHint().height();
  if (!table->horizontalHeader()->isHidden())
    height += table->horizontalHeader()->sizeHint().height();
  height += 2 * table->frameWidth();
  table->setMinimumHeight(height);
  table->setMaximumHeight(height);
}

GenericInterval<Depth> WellVolumesDialog::CalculateCommonAnnulusInterval(Depth const& topLimit,
                                                                         Depth const& bottomLimit) const
{
  // Narrows the given limits by each non-empty list, taking the deeper of the tops and the
  // shallower of the bottoms. Example: limits 0-500 with casing 10-600 and tubing 0-450 give
  // 10-450.
  Depth top = topLimit;
  Depth bottom = bottomLimit;
  for (auto const* list : {&annulus_assembly_, &complete_tubing_})
  {
    if (list->empty())
      continue;
    top = Deeper(top, list->front().GetMinDepth());
    bottom = Shallower(bottom, list->back().GetMaxDepth());
  }
  return GenericInterval<Depth>(top, bottom);
}

QString WellVolumesDialog::GenerateWellComponentDescription(WellComponent const& component)
{
  // Format: [top depth with 2 decimals, a space, the unit, then MD] - description.
  return QStringLiteral("[") + component.depth.top.GetString_settings_unit(2, false) + QStringLiteral(" ") +
         Length::GetSettingsDepthUnit() + QStringLiteral(" MD] - ") + component.description;
}

QString WellVolumesDialog::GeneratePipeComponentDescription(CalculatedPipeComponent const& component)
{
  return QStringLiteral("[") + component.GetMinDepth().GetString_settings_unit(2, false) + QStringLiteral(" - ") +
         component.GetMaxDepth().GetString_settings_unit(2, false) + QStringLiteral("  ") +
         Length::GetSettingsDepthUnit() + QStringLiteral(" MD] - ") + component.description;
}

std::vector<WellComponent> WellVolumesDialog::FindMiscAnnulusComponents(QList<WellComponent> const& components)
{
  // Selects component types by bit position in this mask, under the rules in FindComponents.
  return FindComponents(components, 0x8E940u);
}

std::vector<WellComponent> WellVolumesDialog::FindMiscTubingComponents(QList<WellComponent> const& components)
{
  return FindComponents(components, 0xFAFFEu);
}

VolumeVector WellVolumesDialog::GenerateInnerVolumeVector() const
{
  QList<QString> dropped;
  try
  {
    // Notes are dropped here; CalculateWellVolumes reports them from its own per-component loop.
    return VolumeVector(inner_path_, dropped);
  }
  catch (std::invalid_argument const&)
  {
    // The cumulative rows report the component without a diameter.
    return VolumeVector();
  }
}

void WellVolumesDialog::OnDebugButtonClicked()
{
  // Shows the check text of the last calculation in a modal text dialog.
  TextEditorDialog dialog(QStringLiteral("Volume Debug"), check_text_, true, nullptr);
  dialog.exec();
}

void WellVolumesDialog::OnCellClicked(int row, int)
{
  // sender() is the emitting table, so one slot serves both tables; a null cast is ignored by
  // HandleRowSelection.
  HandleRowSelection(qobject_cast<QTableWidget*>(sender()), row);
}

void WellVolumesDialog::OnCurrentCellChanged(int currentRow, int, int, int)
{
  HandleRowSelection(qobject_cast<QTableWidget*>(sender()), currentRow);
}

void WellVolumesDialog::HandleRowSelection(QTableWidget* table, int row)
{
  // Row -1, as currentCellChanged sends when no cell is current, and rows without a volume item or
  // without the two stored depths are ignored.
  if (!table || row < 0)
    return;
  QTableWidgetItem const* item = table->item(row, 1);
  if (!item)
    return;
  QVariantList const range = item->data(Qt::UserRole).toList();
  if (range.size() != 2)
    return;
  GenericInterval<Depth> const interval(Depth(range[0].toDouble()), Depth(range[1].toDouble()));
  if (table == ui_->tubing_liner_tw)
  {
    // Tubing rows shade the tubing plus the production casings, the same path the tubing profile
    // was built from; without accessible tubing the inner path is used.
    std::list<CalculatedPipeComponent> fill;
    if (!accessible_tubing_.empty())
    {
      fill = accessible_tubing_;
      fill.insert(fill.end(), production_casings_.begin(), production_casings_.end());
    }
    else
    {
      fill = inner_path_;
    }
    sketch_->AddInnterPipeFill(fill, interval, true);
  }
  else if (table == ui_->annulus_tw)
  {
    // Annulus rows shade between the annulus casing and the complete tubing.
    sketch_->AddAnnulusFill(annulus_assembly_, complete_tubing_, interval, true);
  }
}

ShownDepthLimits WellVolumesDialog::InnerPathLimits() const
{
  // Reads front() and back() unchecked, so it needs a non-empty inner path; each caller returns
  // first when the path is empty.
  return ShownDepthLimits(GenericInterval<Depth>(inner_path_.front().GetMinDepth(), inner_path_.back().GetMaxDepth()),
                          DepthInput::DECIMALS);
}

void WellVolumesDialog::ResetInterval()
{
  if (inner_path_.empty())
    return;
  // The path's own ends: shown as the limits are, and taken as they are held.
  ui_->top_depth_le->SetDepth(inner_path_.front().GetMinDepth());
  ui_->bottom_depth_le->SetDepth(inner_path_.back().GetMaxDepth());
  ShowIntervalTitle();
}

void WellVolumesDialog::ShowIntervalTitle()
{
  if (inner_path_.empty())
    return;
  // The title uses the depth fields' decimal count, so it shows the limits as the fields show
  // them.
  ShownDepthLimits const limits = InnerPathLimits();
  ui_->depth_interval_gb->setTitle(QStringLiteral("[%1 - %2] %3")
                                       .arg(limits.GetTopText(), limits.GetBottomText(), Length::GetSettingsDepthUnit()));
}

void WellVolumesDialog::OnSeparatorChanged()
{
  // Tables, results and depth inputs; the title and the caliper panel are written again.
  Corevantis::ReformatNumberFields(this, number_locale_);
  ShowIntervalTitle();
  if (caliper_panel_)
    caliper_panel_->OnSeparatorChanged();
  // Stored only after the reformat above, which was handed the previous locale.
  number_locale_ = SettingsSingleton::Instance()->GetLocale();
  emit SeparatorChange_Signal();
}

void WellVolumesDialog::OnResetClicked()
{
  ResetInterval();
  // The results belonged to the depths that the fields showed before.
  ClearIntervalResults();
}

void WellVolumesDialog::ClearIntervalResults()
{
  // Empties the six result labels, the sketch shading and the caliper volume together, so no stale
  // result stays beside changed depths.
  for (QLabel* label : {ui_->calculated_tbg_vol_result_label, ui_->calculated_ann_vol_result_label,
                        ui_->tbg_lnr_vol_liter_label, ui_->ann_vol_liter_label,
                        ui_->calculated_total_vol_result_label, ui_->total_vol_liter_label})
    label->clear();
  sketch_->ClearFill();
  if (caliper_panel_)
    caliper_panel_->ClearVolume();
}

// One line per depth field whose text gives no depth, naming the field and the accepted range;
// empty when both are valid or there is no inner path.
QString WellVolumesDialog::InvalidDepthFieldsText() const
{
  if (inner_path_.empty())
    return QString();
  ShownDepthLimits const limits = InnerPathLimits();
  QString const range = QStringLiteral("from %1 to %2 %3")
                            .arg(limits.GetTopText(), limits.GetBottomText(), Length::GetSettingsDepthUnit());
  QStringList lines;
  for (auto const& [field, name] : {std::pair<DepthInput const*, QString>{ui_->top_depth_le, QStringLiteral("Top")},
                                    std::pair<DepthInput const*, QString>{ui_->bottom_depth_le, QStringLiteral("Bottom")}})
    if (!field->GetDepth())
      lines.append(Corevantis::RefusedEntryText(name + QStringLiteral(" depth"), field->text(),
                                                QStringLiteral("enter a depth ") + range));
  return lines.join(QLatin1Char('\n'));
}

std::tuple<std::optional<Volume>, std::optional<Volume>, std::optional<Volume>>
WellVolumesDialog::CalculateCustomVolumes(Depth const& depth)
{
  QString const unit = Length::GetSettingsDepthUnit();
  QString text = QStringLiteral("Manual Calculation in interval: [%1 %2]%3 MD\n")
                     .arg(DepthArg(inner_path_.front().GetMinDepth()), DepthArg(depth), unit) +
                 Header(QStringLiteral("TUBING/LINER VOLUMES"), 41) +
                 QStringLiteral("\nTubing/Liner Capacities down to calculation depth\n");
  QList<QString> dropped;
  // A fresh profile of the whole inner path is built on each call, with its notes dropped.
  VolumeVector const bore(inner_path_, dropped);
  // Throws std::runtime_error for a depth outside the profile; OnCalculateClicked shows the
  // message.
  std::optional<Volume> const boreVolume = bore.CalculateVolume(depth);
  std::optional<Volume> annulusVolume;
  // The annulus part needs a packer, annulus casing and a depth below the casing top; otherwise it
  // stays empty and no total is shown.
  if (production_packer_ && !annulus_assembly_.empty() &&
      annulus_assembly_.front().GetMinDepth().GetValue_metric() < depth.GetValue_metric())
  {
    Depth const packer = production_packer_->depth.top;
    // The annulus volume stops at the packer even when the depth lies below it, and at the
    // strings' common bottom.
    GenericInterval<Depth> const common = CalculateCommonAnnulusInterval(Depth(-9999.0), Shallower(depth, packer));
    text += Header(QStringLiteral("MISC CASING VOLUMES"), 41) +
            QStringLiteral("\nAnnular Casing/Liner Capacities down to calculation depth (A-annulus volume + tubing "
                           "displacement)\n");
    VolumeVector const annulus(complete_tubing_, annulus_assembly_, packer, dropped);
    annulusVolume = annulus.CalculateVolume(common.bottom);
  }
  // A calculation with a top depth keeps the bottom step's text before the top step's.
  check_text_ += text;
  // The third element is always empty.
  return {boreVolume, annulusVolume, std::nullopt};
}

void WellVolumesDialog::OnCalculateClicked()
{
  try
  {
    // Results are cleared first, so a refused entry or an exception leaves no old figures beside
    // the fields.
    ClearIntervalResults();
    if (inner_path_.empty())
      return;
    // A field whose text is not an acceptable depth has no depth: nothing is
    // computed, and the user is told which field and what it accepts.
    QString const invalid = InvalidDepthFieldsText();
    if (!invalid.isEmpty())
    {
      QMessageBox box(QMessageBox::NoIcon, QString(), invalid, QMessageBox::Ok);
      box.exec();
      return;
    }
    std::optional<Depth> const top = ui_->top_depth_le->GetDepth();
    std::optional<Depth> const bottom = ui_->bottom_depth_le->GetDepth();
    // Both depths are present after the field check; this guard covers the *bottom reads below.
    if (!bottom)
      return;
    // From here on check_text_ holds only this calculation's trace.
    check_text_.clear();

    if (!accessible_tubing_.empty())
    {
      Depth const pathTop = inner_path_.front().GetMinDepth();
      auto [bore, annulus, unused] = CalculateCustomVolumes(*bottom);
      Depth rangeTop = pathTop;
      // A top more than 0.01 m below the path top makes this an interval: volumes down to the top
      // are taken from volumes down to the bottom. Example: 50 to the bottom and 12 to the top
      // give 38.
      if (top && top->GetValue_metric() - pathTop.GetValue_metric() > 0.01)
      {
        auto const [boreTop, annulusTop, unusedTop] = CalculateCustomVolumes(*top);
        // A top above the annulus casing top yields no annulus volume, and the bottom figure
        // stands unchanged.
        if (bore && boreTop)
          bore = *bore - *boreTop;
        if (annulus && annulusTop)
          annulus = *annulus - *annulusTop;
        if (caliper_panel_)
          caliper_panel_->CalculateMfcVolume_bbls(*top, *bottom);
        rangeTop = *top;
      }
      else if (caliper_panel_)
      {
        caliper_panel_->CalculateMfcVolume_bbls(*bottom);
      }
      GenericInterval<Depth> const range(rangeTop, *bottom);
      if (bore)
      {
        ui_->calculated_tbg_vol_result_label->setText(ResultNumberText(bore->GetVolume_bbls(), 2));
        ui_->tbg_lnr_vol_liter_label->setText(ResultNumberText(bore->GetVolume_liter(), 0));
      }
      sketch_->AddInnterPipeFill(inner_path_, range, false);
      if (production_packer_ && !annulus_assembly_.empty())
      {
        // The annulus shading runs from the range top to the packer or the bottom depth, whichever
        // is shallower, within both strings.
        GenericInterval<Depth> const common =
            CalculateCommonAnnulusInterval(range.top, Shallower(production_packer_->depth.top, *bottom));
        if (annulus)
        {
          ui_->calculated_ann_vol_result_label->setText(
              ResultNumberText(annulus->GetVolume_bbls(), 2));
          ui_->ann_vol_liter_label->setText(ResultNumberText(annulus->GetVolume_liter(), 0));
          sketch_->AddAnnulusFill(annulus_assembly_, complete_tubing_, common, false);
        }
      }
      // The total needs both parts, so a well without an annulus result shows no total.
      if (bore && annulus)
      {
        Volume const total = *bore + *annulus;
        ui_->calculated_total_vol_result_label->setText(ResultNumberText(total.GetVolume_bbls(), 0));
        ui_->total_vol_liter_label->setText(ResultNumberText(total.GetVolume_liter(), 0));
      }
    }
    else
    {
      QList<QString> dropped;
      VolumeVector const profile(inner_path_, dropped);
      // Without accessible tubing the range is clipped to the inner path's ends, and the volume is
      // the difference of two top-down sums over that path.
      Depth const rangeBottom = Shallower(*bottom, inner_path_.back().GetMaxDepth());
      // A missing top falls back to the path top; a top above it is raised to it.
      Depth const rangeTop = Deeper(top.value_or(inner_path_.front().GetMinDepth()), inner_path_.front().GetMinDepth());
      Volume const volume = profile.CalculateVolume(rangeBottom) - profile.CalculateVolume(rangeTop);
      ui_->inner_pipe_label->setText(QStringLiteral("Well Volume"));
      ui_->calculated_tbg_vol_result_label->setText(ResultNumberText(volume.GetVolume_bbls(), 2));
      ui_->tbg_lnr_vol_liter_label->setText(ResultNumberText(volume.GetVolume_liter(), 0));
      sketch_->AddInnterPipeFill(inner_path_, GenericInterval<Depth>(rangeTop, rangeBottom), true);
    }
  }
  catch (std::exception const& e)
  {
    // Any exception from the steps above, such as a depth outside a profile, is shown as its
    // message text.
    QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromUtf8(e.what()), QMessageBox::Ok);
    box.exec();
  }
}
