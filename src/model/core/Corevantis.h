#pragma once

#include <QColor>
#include <QSize>
#include <QString>

#include <tuple>
#include <vector>

// Program-wide helpers: number text in the user's number format, depth-unit
// conversion, percentiles, and the globals that the whole program shares.
// The number text follows the settings locale; text written to files does not
// go through these functions.
namespace Corevantis {

extern const QString METRIC_UNIT_NAME;    // "m"
extern const QString IMPERIAL_UNIT_NAME;  // "ft"

// Logical resolution and available size of the screen that shows the main
// window's top-left corner; set by the main window on the GUI thread.
extern double DPI_X;
extern double DPI_Y;
extern QSize available_screen_size_pixels;

// Mode toggles of the main window.
extern bool TRACKING_MODE;
extern bool MFC_MODE_SHARED_TRACKS;
extern bool MFC_COLOR_MAP;

// Backgrounds of accepted and rejected input, and of calculated depth cells.
extern const QColor VALID_INPUT_COLOR;
extern const QColor INVALID_INPUT_COLOR;
extern const QColor CALCULATED_DEPTHS_BACKGROUND_COLOR;

// Text of a number in the settings locale, with group separators. A negative
// precision gives the shortest text that reads back as the same number;
// `scientific` selects exponent notation.
QString DoubleToString(double value, int precision, bool scientific);
// For a single-precision value a negative precision gives the shortest text
// that StringToFloatType reads back as the same float.
QString FloatTypeToString(float value, int precision, bool scientific);
// The text that a number field shows for a value it holds: the shortest text
// in the settings locale that reads back as exactly that value
// (StringToDouble for a double, StringToFloatType for a float), with group
// separators, in exponent notation (small e) where that is shorter
// ("1,234,567", "0.1", "1e-07", "3.4e+38"). A value that is no finite number
// gives the locale's text for it.
QString ShortestNumberText(double value);
QString ShortestNumberText(float value);
// Text of a number in the settings locale without group separators (labels,
// read-outs and explanations that write "1234,5"); format and precision as
// QLocale::toString takes them.
QString UngroupedNumberText(double value, char format, int precision);

// Reads a number typed by the user, in the settings number format only: its
// decimal separator, and group separators only where that format writes them
// (every three digits before the decimal separator). Any other text, a number
// written in another format included ("2.25" with decimal commas, "1,500.25"
// with decimal commas, "2,25" with decimal points), is refused, never read as
// another value: `ok` (may be null) reports it and the result is 0. Fields
// that read through this function show refused text as rejected and keep their
// previous value (see NumberSpinBox). Pasted and file text has rules of its
// own and is split and cleaned before it reaches this function.
double StringToDouble(QString const& text, bool* ok);
float StringToFloatType(QString const& text, bool* ok);
// Reads a whole number typed by the user by the same rules: digits with group
// separators only where the settings format writes them ("1,000" with decimal
// points, "1.000" with decimal commas) and an optional sign. A decimal
// separator, an exponent or any other text is refused (`ok` false, result 0),
// never read as another number ("2,25" is not 225).
qint64 StringToWholeNumber(QString const& text, bool* ok);
// The line that tells the user why the text of a field was not taken, as
// `Top depth "9000" is not valid: enter a depth from 0.00 to 8000.00 ft.`:
// the field's name, its text and what it takes.
QString RefusedEntryText(QString const& field, QString const& text, QString const& expected);

// DoubleToString without narrow no-break spaces, for the clipboard.
QString DoubleToAscii(double value, int precision, bool scientific);
// Pasted text with narrow and ordinary no-break spaces turned into plain spaces.
QString ParseCopiedText(QString const& text);

// Depths between the settings depth unit and metres.
double SettingsDepthToMetricDepth(double depth);
double MetricsDepthToSettingsDepth(double const& depth);
// A dogleg severity in degrees per 30 m, in the settings unit (per 100 ft in feet).
double ConvertDoglegSeverityToSettingsUnit(double dogleg);

// The samples at three fractions of the sorted non-NaN, finite samples. Throws
// std::out_of_range for an empty vector and for a fraction outside [0, 1);
// gives NaN for each fraction when no sample is finite.
std::tuple<float, float, float> GetPercentiles(std::vector<float> const& samples, float first,
                                               float second, float third);

}  // namespace Corevantis
