/*
 * Reports how a conversion ended: success shows nothing, while failure shows the error text in a
 * modal box with only an OK button.
 */
#include "app/CorevantisFrame.h"
#include "app/SlotExceptionGuard.h"

#include <QMessageBox>

void CorevantisFrame::OnConversionFinished(bool success, QString error_message)
{
  RunGuarded(__PRETTY_FUNCTION__, [&] {
    if (success)
      return;
    QMessageBox box(QMessageBox::NoIcon, QString(), error_message, QMessageBox::Ok);
    box.exec();
  });
}
