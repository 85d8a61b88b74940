#pragma once

#include "well/Zone.h"
#include "model/core/RowListModel.h"
#include "well/editor/EditableTableView.h"

#include <QColor>
#include <QList>

// Zones, one per row: top, bottom, calculated length, name and colour.
class ZoneModel : public RowListModel<QList<Zone>>
{
public:
  explicit ZoneModel(QObject* parent = nullptr);
  ZoneModel(QList<Zone> const& zones, QObject* parent);

  int columnCount(QModelIndex const& parent = QModelIndex()) const override;
  QVariant data(QModelIndex const& index, int role) const override;
  bool setData(QModelIndex const& index, QVariant const& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(QModelIndex const& index) const override;

  QList<Zone> const& GetZoneList() const { return rows_; }
  void AppendData(Zone const& zone);

protected:
  Row NewRow() const override;
};

// Perforations and the zones of a zone track. Pasted lines read
// "top <tab> bottom [<tab> name] [<tab> #rrggbb]"; rows without a colour get
// the default colour.
class ZoneTable : public EditableTableView
{
public:
  explicit ZoneTable(QWidget* parent = nullptr);
  ZoneTable(QList<Zone> const& zones, QWidget* parent);

  void InitializeTable(QList<Zone> const& zones);
  void SetDefaultColor(QColor const& color) { default_color_ = color; }
  void AddRow(Zone const& zone);
  void ParsePasteAction() override;
  // The rows, each interval ordered top first.
  QList<Zone> GetZones() const;
  static void OrderZoneInterval(QList<Zone>& zones);

protected:
  QString RowLine(int row) const override;

private:
  ZoneModel* model_ = nullptr;
  QColor default_color_;
};
