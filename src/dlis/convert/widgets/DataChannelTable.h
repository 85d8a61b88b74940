#pragma once

#include "dlis/DLIS_Types.h"

#include <QString>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

class ChannelObject;
class DLIS_File;
class QCheckBox;
class QTableWidget;

// One table of tickable channels per frame, in frame-name order. The first
// channel of each frame (its index) is always ticked. The ticks of the last
// accepted conversion are remembered per frame name.
class DataChannelTable : public QWidget {
  Q_OBJECT

 public:
  using Selection = std::map<std::string, std::vector<DLIS_Types::OBNAME>>;

  explicit DataChannelTable(DLIS_File const& file);

  void AddDlisFile(DLIS_File const& file);
  QTableWidget* AddFrameTable(int rows);
  static QString GenerateDimensionString(ChannelObject const& channel);
  void ApplyFilter(QString const& filter);
  Selection GetSelectedChannelNames() const;
  void SaveChannelSelection();
  static void SetCheckBox(QTableWidget* table, int row, QCheckBox* check_box);
  static QCheckBox* GetCheckBox(QTableWidget const* table, int row);
  static void ResizeTableToAvoidScrollBars(QTableWidget* table);

  std::map<std::string, QTableWidget*> const& GetTables() const { return tables; }

 public slots:
  void OnMasterCheckBoxClicked(bool state, QTableWidget* table);

 private:
  std::map<std::string, std::vector<DLIS_Types::OBNAME>> channels;
  std::map<std::string, QTableWidget*> tables;
};
