/*
 * Wraps one DLIS_Browser_Widget in a vertical layout, with a minimum size of 1200 by 600.
 */
#include "dlis/convert/widgets/DLIS_Browser_Dialog.h"

#include "dlis/convert/widgets/DLIS_Browser_Widget.h"

#include <QVBoxLayout>

DLIS_Browser_Dialog::DLIS_Browser_Dialog(DLIS_File const& file) : QDialog(nullptr) {
  setWindowTitle(QStringLiteral("DLIS Browser"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new DLIS_Browser_Widget(this, file));
  setMinimumSize(1200, 600);
}
