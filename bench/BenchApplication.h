#pragma once

#include <QApplication>
#include <QByteArray>

// The application the widget benchmarks draw in, made once, on the offscreen
// platform unless one is asked for. It is kept until the process ends: widgets
// held by the benchmarks' static inputs must not outlive it.
inline void EnsureBenchApplication()
{
  static int argc = 1;
  static char name[] = "corevantis_bench";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance() == nullptr)
  {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
  }
}
