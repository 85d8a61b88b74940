#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"
#include "model/core/ShownLimits.h"
#include "model/core/Volume.h"
#include "volumes/VolumeVector.h"
#include "well/CalculatedPipeComponent.h"
#include "well/WellComponent.h"

#include <QDialog>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QString>

#include <list>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

class DepthLogPass;
class DirectionalSurveyData;
class MfcVolumeCalculationWidget;
class PipeStringData;
class QPushButton;
class QTableWidget;
class WellVolumesSketch;
class Ui_WellVolumesDialog;

// The nominal fluid volumes of the well completion: the A-annulus down to the
// production packer, the tubing, the liner below it and the volume down to each
// component of interest (for a well without tubing, the cumulative bore volume
// per component). Rows highlight their depth range in a sketch; a depth
// interval's volumes, the caliper hole volume, and the pressure-volume and
// circulation calculators are one click away.
class WellVolumesDialog : public QDialog
{
  Q_OBJECT

public:
  // The strings, components and survey must outlive the dialog.
  WellVolumesDialog(QWidget* parent, PipeStringData const& pipeStrings, QList<WellComponent> const& components,
                    DirectionalSurveyData const& survey, std::vector<std::weak_ptr<DepthLogPass const>> caliperPasses);
  ~WellVolumesDialog() override;

  QString const& GetCheckText() const { return check_text_; }
  WellVolumesSketch* GetSketch() const { return sketch_; }
  VolumeVector const& GetAnnulusProfile() const { return annulus_profile_; }
  VolumeVector const& GetTubingProfile() const { return tubing_profile_; }

public slots:
  // Rewrites every number shown in the settings number format, which has just
  // changed, here and in the calculator open over the dialog.
  void OnSeparatorChanged();

signals:
  void SeparatorChange_Signal();

private slots:
  void OnDebugButtonClicked();
  void OnPressureVolumeCalculationsButtonClicked();
  void OnCirculationCalculationsButtonClicked();
  void OnCellClicked(int row, int column);
  void OnCurrentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
  void OnCalculateClicked();
  void OnResetClicked();

private:
  void CalculateWellVolumes(PipeStringData const& pipeStrings, QList<WellComponent> const& components);
  void CalculateAnnulusVolumes(QList<WellComponent> const& components, QList<QString>& messages);
  void AddVolumeToTable(QTableWidget* table, QString const& description, Volume const& volume, Depth const& top,
                        Depth const& bottom);
  static void VerticalResizeTableToContents(QTableWidget* table);
  GenericInterval<Depth> CalculateCommonAnnulusInterval(Depth const& topLimit, Depth const& bottomLimit) const;
  static QString GenerateWellComponentDescription(WellComponent const& component);
  static QString GeneratePipeComponentDescription(CalculatedPipeComponent const& component);
  static std::vector<WellComponent> FindMiscAnnulusComponents(QList<WellComponent> const& components);
  static std::vector<WellComponent> FindMiscTubingComponents(QList<WellComponent> const& components);
  VolumeVector GenerateInnerVolumeVector() const;
  void HandleRowSelection(QTableWidget* table, int row);

  // The interval calculation.
  void ResetInterval();
  void ShowIntervalTitle();
  // The inner path's ends as the depth fields show and check them.
  ShownDepthLimits InnerPathLimits() const;
  // Empties the interval's results: labels, sketch highlights, caliper volume.
  void ClearIntervalResults();
  // Why the depth fields' texts cannot be calculated with; empty when they can.
  QString InvalidDepthFieldsText() const;
  // (bore, annulus, unused) volumes down to the depth.
  std::tuple<std::optional<Volume>, std::optional<Volume>, std::optional<Volume>> CalculateCustomVolumes(
      Depth const& depth);
  void Warn(QString const& title, QString const& text);

  Ui_WellVolumesDialog* ui_;
  QString check_text_;
  WellVolumesSketch* sketch_ = nullptr;
  PipeStringData const& pipe_strings_;
  DirectionalSurveyData const& survey_;
  std::list<CalculatedPipeComponent> accessible_tubing_;
  std::list<CalculatedPipeComponent> complete_tubing_;
  std::list<CalculatedPipeComponent> annulus_assembly_;
  std::list<CalculatedPipeComponent> production_casings_;
  std::optional<WellComponent> production_packer_;
  VolumeVector annulus_profile_;
  VolumeVector tubing_profile_;
  VolumeVector well_profile_;
  std::list<CalculatedPipeComponent> inner_path_;
  QPointer<MfcVolumeCalculationWidget> caliper_panel_;
  QPushButton* circulation_button_ = nullptr;
  // The number format the fields were written in.
  QLocale number_locale_;
};
