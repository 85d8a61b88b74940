/*
 * A colour field made of a line edit and a swatch button, plus a table delegate that hosts one per
 * cell. color_ is the picker's single stored colour: the button's dialog and valid typed names
 * both update it and emit ColorPicked_Signal. The delegate turns that signal into commitData and
 * closeEditor, so the model receives the colour at once. While painting, the delegate opens
 * persistent editors and fills each with its cell's colour without a signal.
 */
#include "viewconfig/ColorPicker.h"

#include <QColorDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableView>

#include <cmath>

namespace
{
QString ArgbText(QColor const& color)
{
  // HexArgb gives "#AARRGGBB", so the alpha shows both in the text and in the button's style
  // sheet.
  return color.name(QColor::HexArgb);
}
} // namespace

ColorPicker::ColorPicker(QColor const& color, QWidget* parent)
    : QWidget(parent)
{
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

  color_button_ = new QPushButton(this);
  color_button_->setAttribute(Qt::WA_StyledBackground, true);
  color_button_->setAutoFillBackground(true);
  color_button_->setCursor(Qt::PointingHandCursor);
  connect(color_button_, &QPushButton::clicked, this, &ColorPicker::OnColorButtonClicked);

  color_line_edit_ = new QLineEdit(this);
  // The initial colour is stored and shown directly rather than through SetColor, so construction
  // emits no signal.
  color_ = color;
  SetButtonColor(color_);
  SetColorLineEdit(color_);
  // textEdited fires only for user typing, not for setText, so SetColorLineEdit does not loop back
  // into ColorLineEditChanged.
  connect(color_line_edit_, &QLineEdit::textEdited, this, &ColorPicker::ColorLineEditChanged);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->addWidget(color_line_edit_);
  layout->addWidget(color_button_);

  text_width_ = QFontMetrics(color_line_edit_->font()).boundingRect(QStringLiteral("#000000")).width();
}

void ColorPicker::SetColor(QColor const& color, bool silent)
{
  color_ = color;
  SetButtonColor(color_);
  SetColorLineEdit(color_);
  if (!silent)
    emit ColorPicked_Signal(color_);
}

void ColorPicker::SetButtonColor(QColor const& color)
{
  color_button_->setStyleSheet(QStringLiteral("background-color: ") + ArgbText(color));
}

void ColorPicker::SetColorLineEdit(QColor const& color)
{
  color_line_edit_->setText(ArgbText(color));
}

QSize ColorPicker::sizeHint() const
{
  // Example: a height of 30 and a text width of 60 give 1.5 * 90 = 135 pixels. The +6 in height
  // matches the 3-pixel layout margins at top and bottom.
  int const width = static_cast<int>(1.5 * (height() + text_width_));
  return {width, color_line_edit_->sizeHint().height() + 6};
}

void ColorPicker::resizeEvent(QResizeEvent* event)
{
  int const h = event->size().height();
  // Keeps the button at least as wide as the widget is high, and its height less the 6 pixels of
  // vertical margin.
  color_button_->setMinimumSize(h, h - 6);
  QWidget::resizeEvent(event);
}

void ColorPicker::OnColorButtonClicked()
{
  QColor const chosen = QColorDialog::getColor(color_, this, QStringLiteral("Color Picker"),
                                               QColorDialog::ShowAlphaChannel);
  // getColor returns an invalid colour on cancel. Cancelling, or choosing the same colour again,
  // emits nothing.
  if (chosen.isValid() && chosen != color_)
    SetColor(chosen, false);
}

void ColorPicker::ColorLineEditChanged(QString const& text)
{
  if (!QColor::isValidColorName(text))
    return;
  // The text is left as typed and only the swatch follows, so a partial entry is not reformatted.
  color_ = QColor::fromString(text);
  SetButtonColor(color_);
  emit ColorPicked_Signal(color_);
}

ColorPickerDelegate::ColorPickerDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QWidget* ColorPickerDelegate::createEditor(QWidget* parent, QStyleOptionViewItem const&, QModelIndex const&) const
{
  auto* picker = new ColorPicker(QColor(), parent);
  // createEditor is const, so the cast is needed to connect to this delegate's slot. The editor
  // starts with an invalid colour until setEditorData fills it.
  connect(picker, &ColorPicker::ColorPicked_Signal, const_cast<ColorPickerDelegate*>(this),
          &ColorPickerDelegate::OnColorPicked);
  return picker;
}

void ColorPickerDelegate::setEditorData(QWidget* editor, QModelIndex const& index) const
{
  auto* picker = qobject_cast<ColorPicker*>(editor);
  if (!picker)
    return;
  QColor const stored = QColor::fromString(index.data(Qt::DisplayRole).toString());
  // The view reloads its editors after every commit. A picker that already
  // shows the cell's colour keeps its text, so a colour being typed is not
  // rewritten under the cursor after each valid prefix.
  if (stored.isValid() && picker->GetColor().isValid()
      && stored.name(QColor::HexRgb) == picker->GetColor().name(QColor::HexRgb))
    return;
  picker->SetColor(stored, true);
}

void ColorPickerDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, QModelIndex const& index) const
{
  if (auto* picker = qobject_cast<ColorPicker*>(editor))
    model->setData(index, picker->GetColor().name(QColor::HexRgb), Qt::EditRole);
}

void ColorPickerDelegate::paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const
{
  if (auto* view = qobject_cast<QTableView*>(parent()))
  {
    // Opening editors from paint gives every painted colour cell a live picker. The check stops a
    // new editor from opening on each repaint.
    if (!view->isPersistentEditorOpen(index))
      view->openPersistentEditor(index);
  }
  QStyledItemDelegate::paint(painter, option, index);
}

void ColorPickerDelegate::OnColorPicked(QColor const&)
{
  if (auto* editor = qobject_cast<QWidget*>(sender()))
  {
    // commitData makes the view call setModelData right away, so each pick or valid typed colour
    // reaches the model without leaving the cell.
    emit commitData(editor);
    emit closeEditor(editor);
  }
}
