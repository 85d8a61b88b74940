/*
 * A model, a type-selection delegate and a table view for well components, each row holding top,
 * bottom, a type number and a description. The model keeps WellComponent values in rows_ and
 * passes every incoming type through TypeFromNumber, whether the row is built, appended or edited.
 * The delegate keeps a combo box open in every type cell and writes the chosen type back at once.
 * The view creates the model and delegate in InitializeTable, or lazily when a row is added or
 * pasted first, and reads rows back with each interval ordered top first.
 */
#include "well/editor/WellComponentTable.h"

#include <QComboBox>
#include <QHeaderView>
#include <QIcon>
#include <QRegularExpression>
#include <QTableView>

#include <stdexcept>
#include <utility>

namespace {

// The type numbers in the order of the drop-down list.
constexpr int TYPE_ORDER[] = {0, 5, 14, 6, 10, 7, 2, 17, 15, 19, 9, 8, 4, 3, 13, 1, 18, 11, 12, 16};

}  // namespace

WellComponentModel::WellComponentModel(QObject* parent) : RowListModel(parent) {}

WellComponentModel::WellComponentModel(QList<WellComponent> components, QObject* parent)
    : RowListModel(std::move(components), parent)
{
  // Types outside 0 to 19 are replaced here, so the model never holds an unknown type.
  for (auto& component : rows_)
    component.type = TypeFromNumber(static_cast<int>(component.type));
}

WellComponentType WellComponentModel::TypeFromNumber(int number)
{
  // For example, 7 maps to type 7, while -1 or 25 map to None.
  if (number < 0 || number > 19)
    return WellComponentType::None;
  return static_cast<WellComponentType>(number);
}

int WellComponentModel::columnCount(QModelIndex const&) const
{
  return 4;
}

QVariant WellComponentModel::data(QModelIndex const& index, int role) const
{
  // Only display and edit roles are served; other roles, invalid indexes and rows past the end
  // give an empty QVariant.
  if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
    return {};
  auto const& component = rows_[index.row()];
  switch (index.column()) {
    case 0:
      return DepthCell(component.depth.top);
    case 1:
      return DepthCell(component.depth.bottom);
    case 2:
      return static_cast<int>(component.type);
    case 3:
      return component.description;
    default:
      return {};
  }
}

bool WellComponentModel::setData(QModelIndex const& index, QVariant const& value, int role)
{
  if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid() || index.row() >= rowCount())
    return false;
  // When KeepsItsText reports true, the row is left unchanged but success is reported.
  if (KeepsItsText(index, value))
    return true;
  auto& component = rows_[index.row()];
  switch (index.column()) {
    case 0:
    case 1: {
      bool ok = false;
      Length const depth = Length::FROM_SETTINGS_UNIT_STRING(value.toString(), &ok);
      // An unparsable depth rejects the edit and leaves the stored depth as it was.
      if (!ok)
        return false;
      (index.column() == 0 ? component.depth.top : component.depth.bottom) = Depth(depth);
      break;
    }
    case 2:
      component.type = TypeFromNumber(value.toInt());
      break;
    case 3:
      component.description = value.toString();
      break;
    default:
      return false;
  }
  emit dataChanged(index, index, {role});
  return true;
}

QVariant WellComponentModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 3)
    return {};
  static char const* const titles[] = {"Top", "Bottom", "Type", "Description"};
  return QString::fromLatin1(titles[section]);
}

Qt::ItemFlags WellComponentModel::flags(QModelIndex const& index) const
{
  return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

void WellComponentModel::AppendData(WellComponent const& component)
{
  // The begin and end calls around the append let attached views add the row. The type is
  // normalized on the stored copy.
  beginInsertRows(QModelIndex(), rowCount(), rowCount());
  rows_.append(component);
  rows_.last().type = TypeFromNumber(static_cast<int>(component.type));
  endInsertRows();
}

WellComponentTypeDelegate::WellComponentTypeDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void WellComponentTypeDelegate::paint(QPainter* painter, QStyleOptionViewItem const& option,
                                      QModelIndex const& index) const
{
  if (auto* view = qobject_cast<QTableView*>(parent())) {
    // Opening an editor that is already open costs nothing; the column is
    // fitted again only when its contents width changes.
    if (!view->isPersistentEditorOpen(index))
      view->openPersistentEditor(index);
    QWidget const* editor = view->indexWidget(index);
    int const width = editor != nullptr ? editor->sizeHint().width() : -1;
    // The widest editor seen so far is kept in a mutable member because paint is const. For
    // example, a first editor 120 px wide beats -1 and resizes the column, while a later one 100
    // px wide does not.
    if (width > type_column_width_) {
      type_column_width_ = width;
      view->resizeColumnToContents(index.column());
    }
  }
  QStyledItemDelegate::paint(painter, option, index);
}

QWidget* WellComponentTypeDelegate::createEditor(QWidget* parent, QStyleOptionViewItem const&,
                                                 QModelIndex const& index) const
{
  auto* box = new QComboBox(parent);
  // Items follow TYPE_ORDER and carry the type number as item data, so the shown order can differ
  // from numeric order without changing what is stored.
  for (int number : TYPE_ORDER)
    box->addItem(QIcon(), ComponentTypesMap.at(static_cast<WellComponentType>(number)), number);
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The current type is selected before the signal is connected, so this initial selection commits
  // nothing.
  int const current = box->findData(index.data(Qt::DisplayRole).toInt());
  if (current >= 0)
    box->setCurrentIndex(current);
  connect(box, &QComboBox::currentIndexChanged, this, &WellComponentTypeDelegate::OnIndexChanged);
  return box;
}

void WellComponentTypeDelegate::setEditorData(QWidget* editor, QModelIndex const& index) const
{
  if (auto* box = qobject_cast<QComboBox*>(editor)) {
    int const current = box->findData(index.data(Qt::DisplayRole).toInt());
    if (current >= 0 && current != box->currentIndex()) {
      // Signals are blocked so that syncing the box from the model does not fire OnIndexChanged
      // and write the same value back.
      QSignalBlocker const blocker(box);
      box->setCurrentIndex(current);
    }
  }
}

void WellComponentTypeDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, QModelIndex const& index) const
{
  if (auto* box = qobject_cast<QComboBox*>(editor))
    model->setData(index, box->currentData(), Qt::EditRole);
}

void WellComponentTypeDelegate::OnIndexChanged(int)
{
  if (auto* box = qobject_cast<QComboBox*>(sender())) {
    // commitData makes the view call setModelData with this box, and closeEditor follows.
    emit commitData(box);
    emit closeEditor(box);
  }
}

WellComponentTable::WellComponentTable(QWidget* parent) : EditableTableView(parent) {}

void WellComponentTable::InitializeTable(QList<WellComponent> const& components)
{
  // The new model is set before the old one is deleted, so the view never refers to a deleted
  // model.
  auto* old = model_;
  model_ = new WellComponentModel(components, this);
  setModel(model_);
  delete old;
  if (itemDelegateForColumn(2) == nullptr)
    setItemDelegateForColumn(2, new WellComponentTypeDelegate(this));
  auto* header = horizontalHeader();
  header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  // Fixed keeps the header from sizing this column; the delegate widens it through
  // resizeColumnToContents.
  header->setSectionResizeMode(2, QHeaderView::Fixed);
  header->setSectionResizeMode(3, QHeaderView::Stretch);
  header->setStretchLastSection(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setWhatsThis(QStringLiteral("Well Component Table"));
}

void WellComponentTable::AddRow()
{
  if (model_ == nullptr)
    InitializeTable({});
  int const row = model_->rowCount();
  model_->insertRows(row, 1, QModelIndex());
  EditRow(row);
}

void WellComponentTable::ParsePasteAction()
{
  if (model_ == nullptr)
    InitializeTable({});
  // Exactly four tab-separated fields are read. Anything after a fourth tab is ignored, so a
  // description containing a tab is cut there.
  static QRegularExpression const pattern(QStringLiteral("^([^\\t]*)\\t([^\\t]*)\\t([^\\t]*)\\t([^\\t]*)"));
  int added = 0;
  for (QString const& line : ClipboardLines()) {
    auto const match = pattern.match(line);
    if (!match.hasMatch())
      continue;
    bool okTop = false, okBottom = false;
    Length const top = Length::FROM_SETTINGS_UNIT_STRING(match.captured(1), &okTop);
    Length const bottom = Length::FROM_SETTINGS_UNIT_STRING(match.captured(2), &okBottom);
    // Throws at the first bad line; rows appended from earlier lines stay in the model.
    if (!okTop || !okBottom)
      throw std::invalid_argument(
          QStringLiteral("Error in Components depths: Unable to convert to number. Min. Depth: %1  Max. Depth: %2")
              .arg(match.captured(1), match.captured(2))
              .toStdString());
    bool okType = false;
    int number = match.captured(3).toInt(&okType, 10);
    // A type that is not an integer is taken as 0 rather than rejecting the line, and numbers out
    // of range become None.
    if (!okType)
      number = 0;
    model_->AppendData(WellComponent(GenericInterval<Depth>(Depth(top), Depth(bottom)), match.captured(4),
                                     WellComponentModel::TypeFromNumber(number)));
    ++added;
  }
  if (added == 0)
    throw std::invalid_argument("No Component data found in pasted data. Check number format and try again");
}

QList<WellComponent> WellComponentTable::GetComponents() const
{
  QList<WellComponent> components = model_ != nullptr ? model_->GetWellComponentList() : QList<WellComponent>();
  OrderWellComponentInterval(components);
  return components;
}

void WellComponentTable::OrderWellComponentInterval(QList<WellComponent>& components)
{
  // For example, a row from 300 to 250 comes back as 250 to 300; rows already in order are
  // untouched.
  for (auto& component : components)
    if (component.depth.bottom < component.depth.top)
      std::swap(component.depth.top, component.depth.bottom);
}

QString WellComponentTable::RowLine(int row) const
{
  auto const& component = model_->GetWellComponentList()[row];
  return QStringLiteral("%1\t%2\t%3\t%4\n")
      .arg(DepthCell(component.depth.top), DepthCell(component.depth.bottom))
      .arg(static_cast<int>(component.type))
      .arg(component.description);
}

WellComponentModel::Row WellComponentModel::NewRow() const
{
  return WellComponent();
}
