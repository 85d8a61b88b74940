/*
 * Edits a user data view in a dialog: its name, the pen of each of its curves and its ordered list
 * of area fills. Pens are read once into pens_, keyed by channel identifier. A single
 * LineProperties editor is reused and stores its pen back into pens_ whenever the curve combo
 * switches curves. Fills appear as table rows: value and name are plain items, while method,
 * curves, colour and pattern are editors wrapped in centring containers. Nothing reaches the view
 * until accept, which renames first and then writes the pens and fills under the resulting name.
 */
#include "viewconfig/UserDataViewProperties.h"

#include "browser/DataFacade.h"
#include "display/column/ColumnWindow.h"
#include "display/views/UserDataView.h"
#include "model/BaseDepthDataChannel.h"
#include "model/core/Corevantis.h"
#include "model/core/CorevantisWidgets.h"
#include "viewconfig/ColorPicker.h"
#include "viewconfig/LineProperties.h"

#include "ui_UserDataViewProperties.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <stdexcept>

QString const UserDataViewProperties::A_RIGHT_OF_B_ICON_PATH = QStringLiteral(":/Icons/AreaFill/A_right_of_B.svg");
QString const UserDataViewProperties::A_LEFT_OF_B_NAME_ICON_PATH = QStringLiteral(":/Icons/AreaFill/A_left_of_B.svg");
QString const UserDataViewProperties::ALWAYS_BETWEEN_A_AND_B_ICON_PATH =
  QStringLiteral(":/Icons/AreaFill/Always_between_A_and_B.svg");
QString const UserDataViewProperties::A_RIGHT_OF_VALUE_ICON_PATH =
  QStringLiteral(":/Icons/AreaFill/A_right_of_Value.svg");
QString const UserDataViewProperties::A_LEFT_OF_VALUE_ICON_PATH =
  QStringLiteral(":/Icons/AreaFill/A_left_of_Value.svg");
QString const UserDataViewProperties::ALWAYS_BETWEEN_A_AND_VALUE_ICON_PATH =
  QStringLiteral(":/Icons/AreaFill/Always_between_A_and_Value.svg");
QString const UserDataViewProperties::DEFAULT_COLOR = QStringLiteral("#ffaaff");

namespace {

// These are the column indices of the fill table; InsertRow, SwapRows and ParseTableRow all
// address cells through them.
enum Column
{
  FILL_COLUMN = 0,
  VALUE_COLUMN = 1,
  NAME_COLUMN = 2,
  A_COLUMN = 3,
  B_COLUMN = 4,
  COLOR_COLUMN = 5,
  PATTERN_COLUMN = 6,
};

// The value cell keeps the value it was loaded with and the text it showed
// then, so that OK without an edit does not round the value to two decimals.
constexpr int LOADED_VALUE_ROLE = Qt::UserRole;
constexpr int LOADED_TEXT_ROLE = Qt::UserRole + 1;

// Pairs each fill method with the label shown in its combo entry; the array order is the entry
// order.
struct FillMethod
{
  FILL_AREA_METHODS method;
  char const* text;
};

constexpr FillMethod FILL_METHODS[] = {
  {A_RIGHT_OF_B, "A right of B"},
  {A_LEFT_OF_B, "A left of B"},
  {ALWAYS_BETWEEN_A_AND_B, "Between A and B"},
  {A_RIGHT_OF_VALUE, "A right of value"},
  {A_LEFT_OF_VALUE, "A left of value"},
  {ALWAYS_BETWEEN_A_AND_VALUE, "Between A and value"},
};

// These are the patterns offered in the pattern combo, in entry order; a stored pattern not in
// this list is shown as the first entry.
constexpr Qt::BrushStyle PATTERNS[] = {
  Qt::SolidPattern,  Qt::Dense1Pattern, Qt::Dense5Pattern,  Qt::Dense7Pattern,  Qt::HorPattern,
  Qt::VerPattern,    Qt::CrossPattern,  Qt::BDiagPattern,   Qt::FDiagPattern,   Qt::DiagCrossPattern,
};

// The editor of the value cells: a number field (text in another number
// format stays visible and marked) whose text the cell takes only when it is a
// number in the settings format; otherwise the cell keeps its previous value.
class FillValueDelegate : public QStyledItemDelegate
{
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, QStyleOptionViewItem const& /*option*/,
                        QModelIndex const& /*index*/) const override
  {
    // setModelData filters on hasAcceptableInput, which rejects text only if SetUpNumberField has
    // installed a validator or input mask on the edit.
    auto* edit = new QLineEdit(parent);
    Corevantis::SetUpNumberField(edit);
    return edit;
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model, QModelIndex const& index) const override
  {
    auto const* edit = qobject_cast<QLineEdit const*>(editor);
    // Rejected text leaves the item untouched, so the cell keeps the value it held before editing
    // started.
    if (edit == nullptr || !edit->hasAcceptableInput())
      return;
    QStyledItemDelegate::setModelData(editor, model, index);
  }
};

// Makes current the first entry whose data is the value; otherwise the first entry.
void SelectData(QComboBox* combo, QVariant const& value)
{
  // findData compares variants, so callers must pass data of the type the entries were added with,
  // which is int here.
  int const index = combo->findData(value);
  combo->setCurrentIndex(index >= 0 ? index : 0);
}

}  // namespace

UserDataViewProperties::UserDataViewProperties(DataFacade& frame, int surveyKey, QString const& name)
  : QDialog(nullptr), ui_(new Ui_UserDataViewProperties), frame_(frame), survey_key_(surveyKey), initial_name_(name)
{
  ui_->setupUi(this);
  ui_->name_line_edit->setText(initial_name_);
  PopulateComboBox();
  connect(ui_->line_cb, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &UserDataViewProperties::currentIndexChanged);
  // The connection is made after PopulateComboBox, so its setCurrentIndex(0) cannot fire the slot.
  // This explicit call then creates the pen editor for the first curve.
  if (ui_->line_cb->count() > 0)
    currentIndexChanged(ui_->line_cb->currentIndex());
  Corevantis::SetWindowSize(this, 0.6f, 0.6f);
  SetupTable();
  SetupSignals();
}

UserDataViewProperties::~UserDataViewProperties()
{
  delete ui_;
}

UserDataView* UserDataViewProperties::GetUserDataView() const
{
  // The view is looked up again on each call by the name the dialog opened with; callers treat a
  // null result as a view with no curves.
  return frame_.FindUserView(survey_key_, initial_name_);
}

bool UserDataViewProperties::UDV_Contains(DataChannelIdentifier const& a, DataChannelIdentifier const& b) const
{
  UserDataView const* view = GetUserDataView();
  if (view == nullptr)
    return false;
  std::vector<DataChannelIdentifier> const ids = view->GetDataChannelIDs();
  // Both curves must belong to the view; a fill that names any other curve gets no row.
  return std::find(ids.begin(), ids.end(), a) != ids.end() && std::find(ids.begin(), ids.end(), b) != ids.end();
}

QVariant UserDataViewProperties::ConvertDciToVariant(DataChannelIdentifier const& identifier)
{
  // The identifier is stored as a three-element list (survey key, hash, channel index) so it can
  // be kept as combo item data; ConvertVariantToDci expects exactly this shape.
  return QVariantList{identifier.logPassIdentifier.surveyKey, identifier.logPassIdentifier.hash,
                      identifier.channelIndex};
}

DataChannelIdentifier UserDataViewProperties::ConvertVariantToDci(QVariant const& variant)
{
  QVariantList const list = variant.toList();
  // Any other shape, such as the invalid QVariant from a missing combo box, yields a default
  // identifier.
  if (list.size() != 3)
    return DataChannelIdentifier();
  return DataChannelIdentifier(list[0].toInt(), list[1].toString(), list[2].toInt());
}

void UserDataViewProperties::FillCurveComboBox(QComboBox* combo) const
{
  UserDataView const* view = GetUserDataView();
  if (view == nullptr)
    return;
  for (DataChannelIdentifier const& identifier : view->GetDataChannelIDs()) {
    // A curve whose channel is gone is listed without a name, so that its pen
    // and the fills naming it survive OK.
    QString text;
    try {
      // A lookup that throws and a channel that has expired both leave the text empty.
      if (std::shared_ptr<BaseDepthDataChannel const> const channel = frame_.GetDepthDataChannel(identifier).lock())
        text = channel->GetName();
    } catch (std::exception const&) {
    }
    combo->addItem(QIcon(), text, ConvertDciToVariant(identifier));
  }
}

void UserDataViewProperties::PopulateComboBox()
{
  FillCurveComboBox(ui_->line_cb);
  if (UserDataView const* view = GetUserDataView()) {
    for (DataChannelIdentifier const& identifier : view->GetDataChannelIDs()) {
      // The pen of a curve whose channel is gone cannot be read or written; it
      // is left out, so OK leaves it as it is.
      try {
        // pens_ holds only the curves whose pen could be read; the presence checks in
        // currentIndexChanged and accept keep it that way.
        pens_[identifier] = view->GetPenFromDci(identifier);
      } catch (std::exception const&) {
      }
    }
  }
  if (ui_->line_cb->count() == 0) {
    ui_->line_cb->setEnabled(false);
    return;
  }
  // current_curve_ is set here, before the slot is connected, so the first call to
  // currentIndexChanged saves into the right curve.
  current_curve_ = GetItemData(0);
  ui_->line_cb->setCurrentIndex(0);
}

void UserDataViewProperties::SelectComboBoxItem(QComboBox* combo, DataChannelIdentifier const& identifier) const
{
  for (int i = 0; i < combo->count(); ++i) {
    // Matching is by identifier. A curve that is no longer in the view falls back to the first
    // entry, and that entry is what ParseTableRow would then read.
    if (ConvertVariantToDci(combo->itemData(i)) == identifier) {
      combo->setCurrentIndex(i);
      return;
    }
  }
  if (combo->count() > 0)
    combo->setCurrentIndex(0);
}

DataChannelIdentifier UserDataViewProperties::GetItemData(int index) const
{
  return ConvertVariantToDci(ui_->line_cb->itemData(index));
}

void UserDataViewProperties::currentIndexChanged(int index)
{
  if (index < 0)
    return;
  // Curves without a stored pen are shown with a default QPen.
  auto pen = [this](DataChannelIdentifier const& identifier) {
    auto const found = pens_.find(identifier);
    return found != pens_.end() ? found->second : QPen();
  };
  // The editor is built on the first call, from the pen of current_curve_.
  if (line_properties_ == nullptr) {
    line_properties_ = new LineProperties(this, pen(current_curve_));
    ui_->curve_properties_layout->addWidget(line_properties_);
  }
  // The outgoing curve's edits are saved before current_curve_ moves on; otherwise switching
  // curves would discard them. Curves missing from pens_ are not added.
  if (pens_.count(current_curve_) != 0)
    pens_[current_curve_] = line_properties_->GetPen();
  current_curve_ = GetItemData(index);
  line_properties_->UpdateSelections(pen(current_curve_));
}

void UserDataViewProperties::SetupTable()
{
  // The value column gets FillValueDelegate, so edited values must pass number validation before
  // the cell takes them.
  ui_->fill_table->horizontalHeader()->setSectionResizeMode(NAME_COLUMN, QHeaderView::Stretch);
  ui_->fill_table->setItemDelegateForColumn(VALUE_COLUMN, new FillValueDelegate(ui_->fill_table));
  for (FillAreaDefinition const& definition : frame_.GetAreaFillDefinitions(survey_key_, initial_name_)) {
    if (UDV_Contains(definition.curve_a, definition.curve_b))
      InsertRow(definition);
  }
  ResizeTableCellsForContent();
}

void UserDataViewProperties::SetupSignals()
{
  connect(ui_->add_pb, &QPushButton::clicked, this, &UserDataViewProperties::OnNew);
  connect(ui_->remove_pb, &QPushButton::clicked, this, &UserDataViewProperties::OnRemove);
  connect(ui_->up_pb, &QPushButton::clicked, this, &UserDataViewProperties::OnUp);
  connect(ui_->down_pb, &QPushButton::clicked, this, &UserDataViewProperties::OnDown);
}

QWidget* UserDataViewProperties::CreateTableDummyWidget(QWidget* editor)
{
  // The container centres a fixed-size editor in the cell; CellEditor and TakeCellWidget expect
  // the editor at layout index 0.
  auto* container = new QWidget;
  auto* layout = new QHBoxLayout(container);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  editor->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  layout->addWidget(editor);
  layout->setAlignment(Qt::AlignCenter);
  return container;
}

QWidget* UserDataViewProperties::CellEditor(int row, int column) const
{
  QWidget* container = ui_->fill_table->cellWidget(row, column);
  if (container == nullptr || container->layout() == nullptr || container->layout()->count() == 0)
    return nullptr;
  return container->layout()->itemAt(0)->widget();
}

QWidget* UserDataViewProperties::TakeCellWidget(int row, int column)
{
  QWidget* container = ui_->fill_table->cellWidget(row, column);
  if (container == nullptr || container->layout() == nullptr)
    return nullptr;
  QLayoutItem* item = container->layout()->takeAt(0);
  if (item == nullptr)
    return nullptr;
  QWidget* editor = item->widget();
  delete item;
  // Without a parent, the editor belongs to the caller until it is wrapped in a new container.
  if (editor != nullptr)
    editor->setParent(nullptr);
  return editor;
}

void UserDataViewProperties::InsertRow(FillAreaDefinition const& definition)
{
  QTableWidget* table = ui_->fill_table;
  int const row = table->rowCount();
  table->insertRow(row);
  table->setCellWidget(row, FILL_COLUMN, CreateTableDummyWidget(GenerateFillMethodComboBox(definition.method)));

  // The shown value is rounded, so 1.2345 appears as 1.23. The full value and the text shown are
  // kept in the extra roles for ParseTableRow.
  QString const valueText = Corevantis::FloatTypeToString(definition.value, 2, false);
  auto* value = new QTableWidgetItem(valueText);
  value->setData(LOADED_VALUE_ROLE, definition.value);
  value->setData(LOADED_TEXT_ROLE, valueText);
  table->setItem(row, VALUE_COLUMN, value);
  table->setItem(row, NAME_COLUMN, new QTableWidgetItem(definition.name));

  // Each curve combo lists every curve of the view and starts on the fill's curve, or on the first
  // curve if that one is absent.
  auto* curveA = new QComboBox;
  FillCurveComboBox(curveA);
  SelectComboBoxItem(curveA, definition.curve_a);
  table->setCellWidget(row, A_COLUMN, CreateTableDummyWidget(curveA));
  auto* curveB = new QComboBox;
  FillCurveComboBox(curveB);
  SelectComboBoxItem(curveB, definition.curve_b);
  table->setCellWidget(row, B_COLUMN, CreateTableDummyWidget(curveB));

  table->setCellWidget(row, COLOR_COLUMN, CreateTableDummyWidget(new ColorPicker(definition.colour, nullptr)));
  table->setCellWidget(row, PATTERN_COLUMN, CreateTableDummyWidget(CreatePatternComboBox(definition.pattern)));
}

void UserDataViewProperties::OnNew()
{
  UserDataView const* view = GetUserDataView();
  if (view == nullptr)
    return;
  std::vector<DataChannelIdentifier> const ids = view->GetDataChannelIDs();
  if (ids.empty())
    return;
  FillAreaDefinition definition;
  definition.name = QStringLiteral("Fill Name");
  definition.curve_a = ids.front();
  // With a single curve, A and B are the same curve.
  definition.curve_b = ids.size() > 1 ? ids[1] : ids.front();
  definition.value = 0.0f;
  definition.method = ALWAYS_BETWEEN_A_AND_B;
  definition.pattern = Qt::DiagCrossPattern;
  definition.colour = QColor::fromString(DEFAULT_COLOR);
  InsertRow(definition);
  ResizeTableCellsForContent();
}

void UserDataViewProperties::OnRemove()
{
  int const row = ui_->fill_table->currentRow();
  // With no current row, nothing is removed.
  if (row >= 0)
    ui_->fill_table->removeRow(row);
}

void UserDataViewProperties::OnUp()
{
  int const row = ui_->fill_table->currentRow();
  if (row <= 0)
    return;
  SwapRows(row, row - 1);
  // The current cell moves with the row, so repeated clicks keep moving the same fill.
  ui_->fill_table->setCurrentCell(row - 1, 0);
}

void UserDataViewProperties::OnDown()
{
  int const row = ui_->fill_table->currentRow();
  // The last row cannot move down.
  if (row < 0 || row >= ui_->fill_table->rowCount() - 1)
    return;
  SwapRows(row, row + 1);
  ui_->fill_table->setCurrentCell(row + 1, 0);
}

void UserDataViewProperties::SwapRows(int a, int b)
{
  // Value and name are table items and the other cells are cell widgets, so each kind is swapped
  // in its own way; the loaded-value roles travel with the value item.
  SwapCellWidgets(a, b, FILL_COLUMN);
  SwapItems(a, b, VALUE_COLUMN);
  SwapItems(a, b, NAME_COLUMN);
  for (int column : {A_COLUMN, B_COLUMN, COLOR_COLUMN, PATTERN_COLUMN})
    SwapCellWidgets(a, b, column);
}

void UserDataViewProperties::SwapCellWidgets(int a, int b, int column)
{
  // The editors leave their old containers before the table discards them.
  QWidget* editorA = TakeCellWidget(a, column);
  QWidget* editorB = TakeCellWidget(b, column);
  if (editorA == nullptr || editorB == nullptr)
    return;
  ui_->fill_table->setCellWidget(a, column, CreateTableDummyWidget(editorB));
  ui_->fill_table->setCellWidget(b, column, CreateTableDummyWidget(editorA));
}

void UserDataViewProperties::SwapItems(int a, int b, int column)
{
  // takeItem releases the items from the table, so setItem can place each one in the other row
  // without it being deleted.
  QTableWidgetItem* itemA = ui_->fill_table->takeItem(a, column);
  QTableWidgetItem* itemB = ui_->fill_table->takeItem(b, column);
  ui_->fill_table->setItem(a, column, itemB);
  ui_->fill_table->setItem(b, column, itemA);
}

FILL_AREA_METHODS UserDataViewProperties::GetFillAreaMethod(int row) const
{
  // A missing combo yields an invalid QVariant, whose toInt() is 0.
  return static_cast<FILL_AREA_METHODS>(GetComboBoxData(row, FILL_COLUMN).toInt());
}

QVariant UserDataViewProperties::GetComboBoxData(int row, int column) const
{
  auto* combo = qobject_cast<QComboBox*>(CellEditor(row, column));
  return combo ? combo->currentData() : QVariant();
}

QColor UserDataViewProperties::GetColor(int row) const
{
  auto* picker = qobject_cast<ColorPicker*>(CellEditor(row, COLOR_COLUMN));
  return picker ? picker->GetColor() : QColor();
}

Qt::BrushStyle UserDataViewProperties::GetFillPattern(int row) const
{
  return static_cast<Qt::BrushStyle>(GetComboBoxData(row, PATTERN_COLUMN).toInt());
}

FillAreaDefinition UserDataViewProperties::ParseTableRow(int row) const
{
  FillAreaDefinition definition;
  definition.method = GetFillAreaMethod(row);
  if (QTableWidgetItem const* value = ui_->fill_table->item(row, VALUE_COLUMN)) {
    QString const text = value->data(Qt::DisplayRole).toString();
    // Untouched text keeps the loaded full-precision value. A value of 1.2345 shown as 1.23 stays
    // 1.2345 unless the cell text changes, for example to 1.5, which is then parsed.
    if (value->data(LOADED_TEXT_ROLE).isValid() && text == value->data(LOADED_TEXT_ROLE).toString())
      definition.value = value->data(LOADED_VALUE_ROLE).toFloat();
    else
      definition.value = Corevantis::StringToFloatType(text, nullptr);
  }
  if (QTableWidgetItem const* name = ui_->fill_table->item(row, NAME_COLUMN))
    definition.name = name->data(Qt::DisplayRole).toString();
  definition.curve_a = ConvertVariantToDci(GetComboBoxData(row, A_COLUMN));
  definition.curve_b = ConvertVariantToDci(GetComboBoxData(row, B_COLUMN));
  definition.colour = GetColor(row);
  definition.pattern = GetFillPattern(row);
  return definition;
}

void UserDataViewProperties::ResizeTableCellsForContent()
{
  // The name column stretches, and the value and colour columns keep their sizes; only the columns
  // holding combo boxes fit their content.
  for (int column : {FILL_COLUMN, A_COLUMN, B_COLUMN, PATTERN_COLUMN})
    ui_->fill_table->resizeColumnToContents(column);
  ui_->fill_table->resizeRowsToContents();
}

QComboBox* UserDataViewProperties::GenerateFillMethodComboBox(FILL_AREA_METHODS method)
{
  auto* combo = new QComboBox;
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The icon side is half of Corevantis::DPI_Y, so a value of 96 gives 48 px.
  int const side = static_cast<int>(0.5 * Corevantis::DPI_Y);
  combo->setIconSize(QSize(side, side));
  for (FillMethod const& entry : FILL_METHODS)
    combo->addItem(MethodToIcon(entry.method), QString::fromLatin1(entry.text), static_cast<int>(entry.method));
  // A method outside FILL_METHODS shows the first entry.
  SelectData(combo, static_cast<int>(method));
  return combo;
}

QIcon UserDataViewProperties::MethodToIcon(FILL_AREA_METHODS method)
{
  QString path;
  switch (method) {
  case A_RIGHT_OF_B: path = A_RIGHT_OF_B_ICON_PATH; break;
  case A_LEFT_OF_B: path = A_LEFT_OF_B_NAME_ICON_PATH; break;
  case ALWAYS_BETWEEN_A_AND_B: path = ALWAYS_BETWEEN_A_AND_B_ICON_PATH; break;
  case A_RIGHT_OF_VALUE: path = A_RIGHT_OF_VALUE_ICON_PATH; break;
  case A_LEFT_OF_VALUE: path = A_LEFT_OF_VALUE_ICON_PATH; break;
  case ALWAYS_BETWEEN_A_AND_VALUE: path = ALWAYS_BETWEEN_A_AND_VALUE_ICON_PATH; break;
  }
  // A missing or unreadable resource gives a null pixmap, and the entry gets an empty icon.
  QPixmap const pixmap(path);
  if (pixmap.isNull())
    return QIcon();
  // The pixmap is scaled to fit a box of half DPI_X by half DPI_Y, keeping its aspect ratio.
  return QIcon(pixmap.scaled(static_cast<int>(0.5 * Corevantis::DPI_X), static_cast<int>(0.5 * Corevantis::DPI_Y),
                             Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QComboBox* UserDataViewProperties::CreatePatternComboBox(Qt::BrushStyle pattern)
{
  auto* combo = new QComboBox;
  SetupPatternCB(combo);
  SelectData(combo, static_cast<int>(pattern));
  return combo;
}

void UserDataViewProperties::SetupPatternCB(QComboBox* combo)
{
  QSize const size(100, 15);
  combo->setIconSize(size);
  for (Qt::BrushStyle style : PATTERNS) {
    // A new QPixmap has undefined contents, so each swatch is painted in full: solid black for the
    // solid pattern, otherwise white under the black pattern.
    QPixmap swatch(size);
    QPainter painter(&swatch);
    if (style == Qt::SolidPattern) {
      painter.fillRect(swatch.rect(), QBrush(Qt::black, Qt::SolidPattern));
    } else {
      painter.fillRect(swatch.rect(), QBrush(Qt::white, Qt::SolidPattern));
      painter.fillRect(swatch.rect(), QBrush(Qt::black, style));
    }
    // Painting ends before the pixmap is copied into the icon.
    painter.end();
    // Entries have no text; their data is the pattern as an int, which GetFillPattern casts back.
    combo->addItem(QIcon(swatch), QString(), static_cast<int>(style));
  }
}

void UserDataViewProperties::accept()
{
  // This saves the pen shown in the editor, which no curve switch has stored yet.
  if (line_properties_ != nullptr && pens_.count(current_curve_) != 0)
    pens_[current_curve_] = line_properties_->GetPen();
  QString name = initial_name_;
  QString const text = ui_->name_line_edit->text();
  // The rename happens first, and its returned name is used for every write after it, since those
  // writes address the view by name.
  if (text != initial_name_)
    name = frame_.RenameUserDataView(survey_key_, initial_name_, text);
  for (auto const& [identifier, pen] : pens_)
    frame_.SetUserDataViewPen(survey_key_, name, identifier, pen);
  std::vector<FillAreaDefinition> fills;
  // Rows are read top to bottom, so the table order becomes the fill order.
  for (int row = 0; row < ui_->fill_table->rowCount(); ++row)
    fills.push_back(ParseTableRow(row));
  frame_.SetAreaFillDefinitions(survey_key_, name, fills);
  // A lookup that throws or a null window skips only the redraw; the settings are already written
  // by then.
  try {
    if (QPointer<ColumnWindow> window = frame_.GetColumnWindow(survey_key_))
      window->ForceRedraw();
  } catch (std::out_of_range const&) {
    // No column window: nothing to redraw.
  }
  QDialog::accept();
}
