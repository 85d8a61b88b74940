/*
 * Implements a decimal and a whole-number spin box that strip the prefix and suffix, judge the
 * text with NumberValidator's static state functions and parse it with Corevantis helpers. Each
 * box keeps the palette it was built with and a marked flag. MarkText revalidates the current text
 * and repaints the base colour only when the verdict flips, then emits the signal. ConnectMarking
 * runs MarkText after edits, finished editing and value changes. keyPressEvent accepts Enter while
 * the box is marked.
 */
#include "model/core/NumberSpinBox.h"

#include "model/core/Corevantis.h"
#include "model/core/NumberValidator.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <climits>

namespace {

// The number in a spin box's text, without its prefix and suffix.
QString NumberText(QString const& prefix, QString const& suffix, QString const& text)
{
  QString number = text;
  // Prefix and suffix are removed only when present. For example, prefix "$" and suffix " m" turn
  // "$2.5 m" into "2.5".
  if (!prefix.isEmpty() && number.startsWith(prefix))
    number.remove(0, prefix.size());
  if (!suffix.isEmpty() && number.endsWith(suffix))
    number.chop(suffix.size());
  return number.trimmed();
}

// Shows whether the box's text is refused; true when that changed.
bool Mark(QAbstractSpinBox& box, QPalette const& normal, bool refused, bool& marked)
{
  // Nothing is repainted while the verdict is unchanged, and the return value tells the caller
  // when to emit the signal.
  if (refused == marked)
    return false;
  marked = refused;
  // Starts from the palette saved at construction, so clearing the mark restores the original
  // colours.
  QPalette shown = normal;
  if (refused)
    shown.setColor(QPalette::Base, Corevantis::INVALID_INPUT_COLOR);
  box.setPalette(shown);
  return true;
}

bool IsEnter(QKeyEvent const* event)
{
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The box rewrites its text with the line edit's signals blocked: after a
// refused text is replaced by the previous value, and after a new value. Both
// kinds of box mark their text again then.
template <class Box, class ValueSignal>
void ConnectMarking(Box* box, QLineEdit* edit, void (Box::*mark)(QString const&), ValueSignal valueChanged)
{
  QObject::connect(edit, &QLineEdit::textChanged, box, mark);
  // The box rewrites its text with signals blocked, which fires no textChanged, so the shown text
  // is re-marked after editingFinished and valueChanged.
  auto const markShown = [box, edit, mark] { (box->*mark)(edit->text()); };
  QObject::connect(box, &QAbstractSpinBox::editingFinished, box, markShown);
  QObject::connect(box, valueChanged, box, markShown);
}

}  // namespace

NumberSpinBox::NumberSpinBox(QWidget* parent) : QDoubleSpinBox(parent), normal_palette_(palette())
{
  ConnectMarking(this, lineEdit(), &NumberSpinBox::MarkText, &QDoubleSpinBox::valueChanged);
}

QValidator::State NumberSpinBox::validate(QString& text, int& /*position*/) const
{
  // A non-empty special value text is accepted verbatim. The emptiness check keeps empty text from
  // matching it.
  if (!specialValueText().isEmpty() && text == specialValueText())
    return QValidator::Acceptable;
  return NumberValidator::TypedNumberState(NumberText(prefix(), suffix(), text), minimum(), maximum(),
                                           decimals(), true);
}

double NumberSpinBox::valueFromText(QString const& text) const
{
  return Corevantis::StringToDouble(NumberText(prefix(), suffix(), text), nullptr);
}

void NumberSpinBox::fixup(QString& /*text*/) const
{
}

void NumberSpinBox::keyPressEvent(QKeyEvent* event)
{
  // The mark is read before the base handler runs, because the editingFinished emitted while Enter
  // is handled re-marks the text and may clear the mark. Accepting the event keeps the Enter from
  // reaching the parent.
  bool const refused = marked_;
  QDoubleSpinBox::keyPressEvent(event);
  if (refused && IsEnter(event))
    event->accept();
}

void NumberSpinBox::MarkText(QString const& text)
{
  QString copy = text;
  int position = 0;
  if (Mark(*this, normal_palette_, validate(copy, position) != QValidator::Acceptable, marked_))
    emit MarkedInvalidChanged_Signal(marked_);
}

WholeNumberSpinBox::WholeNumberSpinBox(QWidget* parent) : QSpinBox(parent), normal_palette_(palette())
{
  ConnectMarking(this, lineEdit(), &WholeNumberSpinBox::MarkText, &QSpinBox::valueChanged);
}

QValidator::State WholeNumberSpinBox::validate(QString& text, int& /*position*/) const
{
  if (!specialValueText().isEmpty() && text == specialValueText())
    return QValidator::Acceptable;
  return NumberValidator::TypedWholeNumberState(NumberText(prefix(), suffix(), text), minimum(), maximum());
}

int WholeNumberSpinBox::valueFromText(QString const& text) const
{
  bool ok = false;
  // Parsed as qint64 and then range-checked. For example, "3000000000" is above INT_MAX and yields
  // 0.
  qint64 const value = Corevantis::StringToWholeNumber(NumberText(prefix(), suffix(), text), &ok);
  // Only acceptable text (within the box's int range) is ever taken.
  return ok && value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : 0;
}

void WholeNumberSpinBox::fixup(QString& /*text*/) const
{
}

void WholeNumberSpinBox::keyPressEvent(QKeyEvent* event)
{
  bool const refused = marked_;
  QSpinBox::keyPressEvent(event);
  if (refused && IsEnter(event))
    event->accept();
}

void WholeNumberSpinBox::MarkText(QString const& text)
{
  QString copy = text;
  int position = 0;
  if (Mark(*this, normal_palette_, validate(copy, position) != QValidator::Acceptable, marked_))
    emit MarkedInvalidChanged_Signal(marked_);
}
