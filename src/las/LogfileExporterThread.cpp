/*
 * Runs one export on its own thread. run() locks the weak pass, lets the LAS or Excel writer do
 * the work, and reports the outcome through a single resultReady on each path.
 */
#include "las/LogfileExporterThread.h"

#include "las/ExcelExporter.h"
#include "las/LasExporter.h"
#include "model/DepthLogPass.h"
#include "model/ProgressCounter.h"

#include <exception>

LogfileExporterThread::LogfileExporterThread(std::weak_ptr<DepthLogPass const> pass, QString const& fileName,
                                             bool exportToLas)
    : pass_(std::move(pass)),
      fileName_(fileName),
      exportToLas_(exportToLas),
      progressCounter_(std::make_shared<ProgressCounter>())
{
}

LogfileExporterThread::~LogfileExporterThread()
{
  // Blocks destruction until run() has returned, so the members it reads stay alive.
  wait();
}

void LogfileExporterThread::run()
{
  // The lock keeps the pass alive for the whole export, even if its owner drops it meanwhile.
  std::shared_ptr<DepthLogPass const> const pass = pass_.lock();
  if (!pass)
  {
    emit resultReady(false, QStringLiteral("The log pass no longer exists. Nothing was exported."));
    return;
  }
  try
  {
    // Building the LasExporter performs the export.
    if (exportToLas_)
      LasExporter const exporter(fileName_, *pass, progressCounter_);
    else
      ExcelExporter::Export(fileName_, *pass, progressCounter_);
  }
  catch (std::exception const& e)
  {
    emit resultReady(false, QString::fromUtf8(e.what()));
    return;
  }
  emit resultReady(true, QString());
}
