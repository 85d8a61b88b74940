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

// After a change of the settings number format: every number that the line
// edits, labels and table cells in and under `root` show, written in `from`, is
// rewritten in the new format (see ReformatNumberText); other texts stay. The
// line edits' number validators and the spin boxes take the new format too.
void ReformatNumberFields(QWidget* root, QLocale const& from);

}  // namespace Corevantis
