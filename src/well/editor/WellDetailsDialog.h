#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class DataFacade;
class MainPipeStringTabWidget;
class MainZoneTabWidget;
class PopUpMessage;
class QKeyEvent;
class QPushButton;
class QShowEvent;
class QTableWidget;
class Ui_WellDetailsDialog;

// The Misc tab's contents.
struct MiscWellDetails
{
  QString well_name;
};

// The nine-tab editor of the well's details: survey with tie-in, perforations,
// zone tracks, two marker lists, the flat pipe list, the pipe strings, the
// downhole components and the well name. Nothing is stored while the user
// edits; Apply and OK read every table first and then store only the
// sections that changed.
class WellDetailsDialog : public QDialog
{
  Q_OBJECT

public:
  WellDetailsDialog(QWidget* parent, DataFacade& frame);
  ~WellDetailsDialog() override;

  bool InclinationDataChanged() const { return inclination_changed_; }
  // Stores the changed sections; false when a table could not be read (its
  // text is shown and nothing is stored).
  bool ApplyData();
  QString GetWellName() const;
  MiscWellDetails GetMiscWellDetails() const;
  void SetMiscWellDetails(MiscWellDetails const& details);
  static QString GeneratePasteFormatString(QString const& codes);
  static void ApplyButtonStyleSheet(QPushButton* button, QString const& color);
  static void DeleteSelectedTableRows(QTableWidget* table);

  Ui_WellDetailsDialog* GetUi() const { return ui_; }
  MainPipeStringTabWidget* GetPipeStringTabs() const { return pipe_string_tabs_; }
  MainZoneTabWidget* GetZoneTabs() const { return zone_tabs_; }

signals:
  void UpdateColumnWindow_Signal();

public slots:
  void OnApply();
  void accept() override;
  void OnDeleteSurvey();
  void OnAddSurvey();
  void OnImportSurvey();
  void OnRecalculateSurvey();
  void OnDeletePerfo();
  void OnAddPerfo();
  void OnDeleteZone();
  void OnAddZone();
  void OnDeleteZoneTrack();
  void OnAddZoneTrack();
  void OnDeleteMarkerA();
  void OnAddMarkerA();
  void OnDeleteMarkerB();
  void OnAddMarkerB();
  void OnDeletePipe();
  void OnAddPipe();
  void OnDeletePipeComponent();
  void OnAddPipeComponent();
  void OnDeletePipeString();
  void OnAddPipeString();
  void OnGenerateDepthMarkers();
  void OnCheckDiameterOverlap();
  void OnExportPipeStrings();
  void OnDeleteComponent();
  void OnAddComponent();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void InitializeTitleAndButtons();

  Ui_WellDetailsDialog* ui_ = nullptr;
  DataFacade& frame_;
  std::shared_ptr<PopUpMessage> popup_;
  MainPipeStringTabWidget* pipe_string_tabs_ = nullptr;
  MainZoneTabWidget* zone_tabs_ = nullptr;
  bool inclination_changed_ = false;
};
