/*
 * Declares the dialog that edits one user track, reached through the DataFacade with a survey key
 * and the track's name. Pens sit in pens_, a std::map with one entry per DataChannelIdentifier.
 * The rows of the fill table are built, swapped and read back cell by cell through the private
 * table helpers, and ParseTableRow exposes how one row is read.
 */
#pragma once

#include "model/DataChannelIdentifier.h"
#include "project/FillAreaDefinition.h"

#include <QDialog>
#include <QIcon>
#include <QPen>
#include <QString>
#include <QVariant>

#include <map>

class ColorPicker;
class DataFacade;
class LineProperties;
class QComboBox;
class UserDataView;
class Ui_UserDataViewProperties;

// The properties of one user track: its name, the pen of each curve and its
// area fills. The dialog edits a private copy and writes it through the facade
// only on OK; Cancel changes nothing.
class UserDataViewProperties : public QDialog
{
  Q_OBJECT

public:
  // The view must exist in the survey's column window.
  UserDataViewProperties(DataFacade& frame, int surveyKey, QString const& name);
  ~UserDataViewProperties() override;

  void accept() override;

  static QString const A_RIGHT_OF_B_ICON_PATH;
  static QString const A_LEFT_OF_B_NAME_ICON_PATH;
  static QString const ALWAYS_BETWEEN_A_AND_B_ICON_PATH;
  static QString const A_RIGHT_OF_VALUE_ICON_PATH;
  static QString const A_LEFT_OF_VALUE_ICON_PATH;
  static QString const ALWAYS_BETWEEN_A_AND_VALUE_ICON_PATH;
  static QString const DEFAULT_COLOR;

  // Returns null while the member still holds its initial nullptr.
  LineProperties* GetLineProperties() const { return line_properties_; }
  // A row as OK would read it.
  FillAreaDefinition ParseTableRow(int row) const;

public slots:
  void currentIndexChanged(int index);
  void OnNew();
  void OnRemove();
  void OnUp();
  void OnDown();

private:
  UserDataView* GetUserDataView() const;
  bool UDV_Contains(DataChannelIdentifier const& a, DataChannelIdentifier const& b) const;

  void PopulateComboBox();
  void FillCurveComboBox(QComboBox* combo) const;
  void SelectComboBoxItem(QComboBox* combo, DataChannelIdentifier const& identifier) const;
  DataChannelIdentifier GetItemData(int index) const;
  // Static and needing no dialog state: together they turn an identifier into a QVariant and back.
  static QVariant ConvertDciToVariant(DataChannelIdentifier const& identifier);
  static DataChannelIdentifier ConvertVariantToDci(QVariant const& variant);

  void SetupTable();
  void SetupSignals();
  void InsertRow(FillAreaDefinition const& definition);
  void SwapRows(int a, int b);
  // QTableWidget keeps a cell's widget and its item apart; these two helpers each swap one kind
  // for one column of two rows.
  void SwapCellWidgets(int a, int b, int column);
  void SwapItems(int a, int b, int column);
  static QWidget* CreateTableDummyWidget(QWidget* editor);
  QWidget* TakeCellWidget(int row, int column);
  QWidget* CellEditor(int row, int column) const;
  FILL_AREA_METHODS GetFillAreaMethod(int row) const;
  QVariant GetComboBoxData(int row, int column) const;
  QColor GetColor(int row) const;
  Qt::BrushStyle GetFillPattern(int row) const;
  void ResizeTableCellsForContent();

  static QComboBox* GenerateFillMethodComboBox(FILL_AREA_METHODS method);
  static QIcon MethodToIcon(FILL_AREA_METHODS method);
  static QComboBox* CreatePatternComboBox(Qt::BrushStyle pattern);
  static void SetupPatternCB(QComboBox* combo);

  Ui_UserDataViewProperties* ui_;
  DataFacade& frame_;
  LineProperties* line_properties_ = nullptr;
  DataChannelIdentifier current_curve_;
  // Holds at most one pen per identifier, so std::map needs DataChannelIdentifier to be ordered by
  // operator<.
  std::map<DataChannelIdentifier, QPen> pens_;
  int survey_key_;
  // The name given to the constructor, kept apart from whatever the name field holds later.
  QString initial_name_;
};
