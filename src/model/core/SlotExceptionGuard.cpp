/*
 * Logs a handler's escaped standard exception with its signature, then shows its text in a modal
 * box without parent.
 */
#include "model/core/SlotExceptionGuard.h"

#include <QDebug>
#include <QMessageBox>

void ReportSlotException(const char* signature, std::exception const& exception)
{
  const QString text = QString::fromUtf8(exception.what());
  qCritical().noquote() << QString::fromUtf8(signature) + QStringLiteral(" exception cought: ") + text;
  QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
  box.exec();
}
