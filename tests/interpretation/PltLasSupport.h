#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace cxtest {

// A LAS 2.0 production-log file from 1000 m to 1050 m, step 1 m, one column per
// curve (mnemonic, unit); `values` gives a row's values after the depth.
inline QByteArray PltLas(QList<std::pair<QString, QString>> const& curves,
                         std::function<QList<double>(int depth)> const& values, int decimals = 4)
{
  QByteArray text = "~VERSION INFORMATION\n VERS.   2.0 : CWLS\n WRAP.   NO  : ONE LINE\n"
                    "~WELL INFORMATION\n STRT.M 1000.0 : START\n STOP.M 1050.0 : STOP\n STEP.M 1.0 : STEP\n"
                    " NULL.  -999.25 : NULL\n WELL.  PLT : WELL\n~CURVE INFORMATION\n DEPT.M : DEPTH\n";
  for (auto const& [mnemonic, unit] : curves)
    text += " " + mnemonic.toUtf8() + "." + unit.toUtf8() + " : " + mnemonic.toUtf8() + "\n";
  text += "~A\n";
  for (int depth = 1000; depth <= 1050; ++depth)
  {
    text += QByteArray::number(depth);
    for (double value : values(depth))
      text += " " + QByteArray::number(value, 'f', decimals);
    text += "\n";
  }
  return text;
}

}  // namespace cxtest
