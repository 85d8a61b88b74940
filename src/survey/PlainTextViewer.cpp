/*
 * A plain-text editor with a line-number gutter on its left and a highlighted current line. The
 * gutter is a child widget that forwards its size hint and painting to the viewer; the viewer
 * reserves room for it with a left viewport margin sized to the digit count of the block count,
 * and keeps gutter and highlight in step through the blockCountChanged, updateRequest and
 * cursorPositionChanged signals.
 */
#include "survey/PlainTextViewer.h"

#include <QPainter>
#include <QTextBlock>

PlainTextViewer::PlainTextViewer(QWidget* parent)
    : QPlainTextEdit(parent), line_number_area_(new LineNumberArea(this))
{
  connect(this, &QPlainTextEdit::blockCountChanged, this,
          &PlainTextViewer::updateLineNumberAreaWidth);
  connect(this, &QPlainTextEdit::updateRequest, this, &PlainTextViewer::updateLineNumberArea);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this,
          &PlainTextViewer::highlightCurrentLine);
  // The margin and highlight are set once here, since the connected signals fire only on later
  // changes.
  updateLineNumberAreaWidth(0);
  highlightCurrentLine();
}

int PlainTextViewer::lineNumberAreaWidth()
{
  int digits = 1;
  // Counts the digits of the block count, at least one; e.g. 1234 blocks give 4 digits, so the
  // width is 3 pixels plus four advances of '9'.
  for (int max = qMax(1, blockCount()); max >= 10; max /= 10)
    ++digits;
  return 3 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void PlainTextViewer::updateLineNumberAreaWidth(int /*newBlockCount*/)
{
  setViewportMargins(lineNumberAreaWidth(), 0, 0, 0);
}

void PlainTextViewer::updateLineNumberArea(QRect const& rect, int dy)
{
  // On scrolling the gutter moves by the same amount; otherwise only the updated band of it is
  // repainted.
  if (dy != 0)
    line_number_area_->scroll(0, dy);
  else
    line_number_area_->update(0, rect.y(), line_number_area_->width(), rect.height());
  // An update covering the whole viewport also recomputes the margin width.
  if (rect.contains(viewport()->rect()))
    updateLineNumberAreaWidth(0);
}

void PlainTextViewer::resizeEvent(QResizeEvent* event)
{
  QPlainTextEdit::resizeEvent(event);
  QRect const contents = contentsRect();
  // The gutter takes the left edge of the contents rect for its full height, inside the margin set
  // by updateLineNumberAreaWidth.
  line_number_area_->setGeometry(
      QRect(contents.left(), contents.top(), lineNumberAreaWidth(), contents.height()));
}

void PlainTextViewer::highlightCurrentLine()
{
  QList<QTextEdit::ExtraSelection> selections;
  // Read-only viewers get no highlight, and the empty list also clears any earlier one.
  if (!isReadOnly())
  {
    QTextEdit::ExtraSelection selection;
    selection.format.setBackground(QColor(Qt::yellow).lighter(160));
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    selection.cursor = textCursor();
    // Clearing the selection leaves just the cursor's line, which FullWidthSelection paints across
    // the whole width.
    selection.cursor.clearSelection();
    selections.append(selection);
  }
  setExtraSelections(selections);
}

void PlainTextViewer::lineNumberAreaPaintEvent(QPaintEvent* event)
{
  QPainter painter(line_number_area_);
  painter.fillRect(event->rect(), Qt::lightGray);

  QTextBlock block = firstVisibleBlock();
  int number = block.blockNumber();
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  int bottom = top + qRound(blockBoundingRect(block).height());
  // Walks blocks from the first visible one, numbering from 1 and painting only visible blocks
  // that overlap the dirty rect, and stops once a block starts below that rect.
  while (block.isValid() && top <= event->rect().bottom())
  {
    if (block.isVisible() && bottom >= event->rect().top())
    {
      painter.setPen(Qt::black);
      painter.drawText(0, top, line_number_area_->width(), fontMetrics().height(),
                       Qt::AlignRight, QString::number(number + 1));
    }
    block = block.next();
    top = bottom;
    bottom = top + qRound(blockBoundingRect(block).height());
    ++number;
  }
}

LineNumberArea::LineNumberArea(PlainTextViewer* viewer) : QWidget(viewer), viewer_(viewer) {}

QSize LineNumberArea::sizeHint() const
{
  return QSize(viewer_->lineNumberAreaWidth(), 0);
}

void LineNumberArea::paintEvent(QPaintEvent* event)
{
  viewer_->lineNumberAreaPaintEvent(event);
}
