/*
 * Each sheet is built from the shared colour once, on the first call, and is then returned by
 * reference to the same static string.
 */
#include "dlis/convert/widgets/InputStyle.h"

#include "model/core/Corevantis.h"

namespace InputStyle {

QString const& ValidStyleSheet() {
  static const QString sheet = QStringLiteral("QLineEdit { background: %1;}").arg(Corevantis::VALID_INPUT_COLOR.name());
  return sheet;
}

QString const& InvalidStyleSheet() {
  static const QString sheet =
      QStringLiteral("QLineEdit { background: %1;}").arg(Corevantis::INVALID_INPUT_COLOR.name());
  return sheet;
}

}  // namespace InputStyle
