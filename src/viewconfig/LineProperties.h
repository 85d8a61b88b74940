#pragma once
// Pen editors: a small tree that edits a pen's colour, width and style, the
// combo box that shows each width or style as a line sample, and the delegate
// that draws those samples in its popup list.

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QPen>
#include <QTreeWidget>

class ColorPicker;

// Draws the pen stored in an entry's Qt::UserRole data as one line.
class LineStyleDelegate : public QAbstractItemDelegate
{
public:
  explicit LineStyleDelegate(QObject* parent = nullptr);

  void paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const override;
  QSize sizeHint(QStyleOptionViewItem const& option, QModelIndex const& index) const override;
};

// A combo box whose entries carry a QPen and are drawn as line samples.
class LineWidget : public QComboBox
{
public:
  LineWidget();

protected:
  void paintEvent(QPaintEvent* event) override;
};

// Edits a pen's colour, width (1 to 5) and style (the five drawn styles). Its
// owner reads the result with GetPen when it needs it.
class LineProperties : public QTreeWidget
{
public:
  LineProperties(QWidget* parent, QPen const& pen);

  QPen GetPen() const;
  void UpdateSelections(QPen const& pen);

  ColorPicker* GetColorPicker() const { return color_picker_; }
  LineWidget* GetWidthWidget() const { return width_widget_; }
  LineWidget* GetStyleWidget() const { return style_widget_; }

private:
  ColorPicker* color_picker_ = nullptr;
  LineWidget* width_widget_ = nullptr;
  LineWidget* style_widget_ = nullptr;
};
