#pragma once

#include <QString>

class QLineEdit;
class QLocale;
class QWidget;

namespace Corevantis {

// Resizes the widget to the given fractions of the available screen size
// (Corevantis::available_screen_size_pixels); its minimum and maximum sizes apply.
void SetWindowSize(QWidget* widget, float widthFraction, float heightFraction);

// A number's text written in the format `from`, rewritten in the settings
// format with as many decimals, with group separators only when it had them
// (exponent notation stays exponent notation); text that is no number in
// `from` is returned unchanged.
QString ReformatNumberText(QString const& text, QLocale const& from);

// Makes a line edit a field for one typed number: a NumberValidator (text in
// another number format stays visible as typed instead of losing keys), and
// the colour of rejected input while its text is not a number in the settings
// format. What a refused text leaves (no result, the previous value) is for
// the field's reader to decide.
void SetUpNumberField(QLineEdit* edit);
// The same for a field that takes whole numbers from `bottom` to `top`
// (NumberValidator::WholeNumbers, read with StringToWholeNumber): a decimal, an
// exponent or a sign the range does not allow is shown as rejected.
void SetUpWholeNumberField(QLineEdit* edit, qint64 bottom, qint64 top);

// Shows a value that a number field holds: as its shortest text
// (ShortestNumberText; a float as the shortest text of that float), or as
// `text` where the field shows it rounded to a display precision. While the
// field holds that text, NumberFieldValue gives back the value itself, so a
// dialog closed without an edit keeps every value exactly as it was given.
void ShowNumber(QLineEdit* edit, double value);
void ShowNumber(QLineEdit* edit, float value);
void ShowNumber(QLineEdit* edit, QString const& text, double value);
// For a field whose typed text is read in single precision: the value is
// shown as the shortest text of the float nearest to it ("0.1", "2.3" for a
// fit's 2.3000000000000003), which reads back as that float; the value itself
// stays behind the text (ShowNumber). A value beyond the float range is shown
// as the shortest text of the double.
void ShowSinglePrecisionNumber(QLineEdit* edit, double value);
// Whether the field still holds the text that ShowNumber gave it.
bool ShowsItsNumber(QLineEdit const* edit);
// The number in a field: the value given to ShowNumber while its text is
// unchanged, otherwise the text read with StringToDouble (with
// StringToFloatType when `singlePrecision`); `ok` (may be null) as there.
double NumberFieldValue(QLineEdit const* edit, bool* ok, bool singlePrecision = false);

// After a change of the settings number format: every number that the line
// edits, labels and table cells in and under `root` show, written in `from`, is
// rewritten in the new format (see ReformatNumberText); other texts stay. The
// line edits' number validators and the spin boxes take the new format too. A
// field that holds the text ShowNumber gave it keeps its value exactly.
void ReformatNumberFields(QWidget* root, QLocale const& from);
// The same for one line edit (its text and validator).
void ReformatNumberField(QLineEdit* edit, QLocale const& from);

}  // namespace Corevantis
