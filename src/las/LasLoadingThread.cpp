/*
 * Builds a LASFile on the worker thread and emits resultReady once at the end of run(). A failure
 * leaves a null file and a message in which line breaks become "<BR>". The token travels back with
 * the result.
 */
#include "las/LasLoadingThread.h"

#include <exception>
#include <new>

LasLoadingThread::LasLoadingThread(QObject* parent, int surveyKey, QString const& path,
                                   DisableToken token)
    : QThread(parent), surveyKey_(surveyKey), path_(path), token_(std::move(token))
{
  // A queued call with an unregistered argument type would be dropped.
  qRegisterMetaType<std::shared_ptr<LASFile>>("std::shared_ptr<LASFile>");
  qRegisterMetaType<DisableToken>("DisableToken");
}

LasLoadingThread::~LasLoadingThread()
{
  // Blocks so that the object is never destroyed while run() is still executing.
  wait();
}

void LasLoadingThread::run()
{
  bool success = true;
  QString message;
  try
  {
    // Uses the default read buffer size.
    lasFile_ = std::make_shared<LASFile>(path_.toUtf8().toStdString());
  }
  catch (std::bad_alloc const&)
  {
    // bad_alloc is caught before the general handler, because it also derives from std::exception.
    lasFile_.reset();
    success = false;
    message = QStringLiteral("Out of memory. Unable to import: ") + path_;
  }
  catch (std::exception const& e)
  {
    lasFile_.reset();
    success = false;
    QString text = QString::fromUtf8(e.what());
    text.replace(QLatin1Char('\n'), QStringLiteral("<BR>"));
    message = QStringLiteral("Exception cought while importing ") + path_ +
              QStringLiteral(":<BR>") + text;
  }
  emit resultReady(surveyKey_, lasFile_, path_, success, message, token_);
}
