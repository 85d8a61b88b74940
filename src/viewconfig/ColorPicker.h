#pragma once
// Colour editors: a text field with a swatch button, and the item delegate that
// puts one into every colour cell of a table.

#include <QColor>
#include <QStyledItemDelegate>
#include <QWidget>

class QLineEdit;
class QPushButton;

// Shows a colour as "#AARRGGBB" text beside a button painted in it; the button
// opens the colour dialog, typing a valid colour name stores it.
class ColorPicker : public QWidget
{
  Q_OBJECT

public:
  ColorPicker(QColor const& color, QWidget* parent);

  QColor GetColor() const { return color_; }
  // Stores the colour and shows it; emits ColorPicked_Signal unless silent.
  void SetColor(QColor const& color, bool silent);
  void SetButtonColor(QColor const& color);
  // Writes the colour's text only; the stored colour stays.
  void SetColorLineEdit(QColor const& color);

  QSize sizeHint() const override;

signals:
  void ColorPicked_Signal(QColor const& color);

public slots:
  void OnColorButtonClicked();
  void ColorLineEditChanged(QString const& text);

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  QPushButton* color_button_ = nullptr;
  QLineEdit* color_line_edit_ = nullptr;
  QColor color_;
  int text_width_ = 0;
};

// Opens a persistent ColorPicker on every cell it paints in a table view and
// writes the chosen colour back as "#rrggbb".
class ColorPickerDelegate : public QStyledItemDelegate
{
public:
  explicit ColorPickerDelegate(QObject* parent);

  QWidget* createEditor(QWidget* parent, QStyleOptionViewItem const& option,
                        QModelIndex const& index) const override;
  void setEditorData(QWidget* editor, QModelIndex const& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, QModelIndex const& index) const override;
  void paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const override;

  void OnColorPicked(QColor const& color);
};
