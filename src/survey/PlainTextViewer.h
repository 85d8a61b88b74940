#pragma once

#include <QPlainTextEdit>
#include <QWidget>

class LineNumberArea;

// A plain-text view with a gutter of one-based line numbers. An editable
// viewer highlights the cursor's line; a read-only one highlights nothing.
class PlainTextViewer : public QPlainTextEdit
{
  Q_OBJECT

public:
  explicit PlainTextViewer(QWidget* parent = nullptr);

  // 3 pixels plus the advance of "9" per digit of the block count.
  int lineNumberAreaWidth();
  void lineNumberAreaPaintEvent(QPaintEvent* event);

protected:
  void resizeEvent(QResizeEvent* event) override;

private slots:
  void updateLineNumberAreaWidth(int newBlockCount);
  void updateLineNumberArea(QRect const& rect, int dy);
  void highlightCurrentLine();

private:
  LineNumberArea* line_number_area_;
};

// The viewer's line-number gutter; the viewer paints it.
class LineNumberArea : public QWidget
{
  Q_OBJECT

public:
  explicit LineNumberArea(PlainTextViewer* viewer);

  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  PlainTextViewer* viewer_;
};
