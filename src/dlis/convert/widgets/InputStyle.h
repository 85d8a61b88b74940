#pragma once

#include <QString>

// Backgrounds of number fields after an edit: accepted or rejected text.
namespace InputStyle {
QString const& ValidStyleSheet();    // "QLineEdit { background: #8fbc8f;}"
QString const& InvalidStyleSheet();  // "QLineEdit { background: #f08080;}"
}  // namespace InputStyle
