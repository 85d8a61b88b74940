#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace cxtest {

// A LAS 2.0 production-log file from `start` to `stop`, step 1, depths in
// `unit` ("M" or "F"), one column per curve (mnemonic, unit); `values` gives a
// row's values after the depth.
inline QByteArray PltLasOver(int start, int stop, QByteArray const& unit,
                             QList<std::pair<QString, QString>> const& curves,
                             std::function<QList<double>(int depth)> const& values, int decimals = 4)
{
  QByteArray text = "~VERSION INFORMATION\n VERS.   2.0 : CWLS\n WRAP.   NO  : ONE LINE\n"
                    "~WELL INFORMATION\n STRT." + unit + " " + QByteArray::number(start) + ".0 : START\n"
                    " STOP." + unit + " " + QByteArray::number(stop) + ".0 : STOP\n STEP." + unit + " 1.0 : STEP\n"
                    " NULL.  -999.25 : NULL\n WELL.  PLT : WELL\n~CURVE INFORMATION\n DEPT." + unit + " : DEPTH\n";
  for (auto const& [mnemonic, curveUnit] : curves)
    text += " " + mnemonic.toUtf8() + "." + curveUnit.toUtf8() + " : " + mnemonic.toUtf8() + "\n";
  text += "~A\n";
  for (int depth = start; depth <= stop; ++depth)
  {
    text += QByteArray::number(depth);
    for (double value : values(depth))
      text += " " + QByteArray::number(value, 'f', decimals);
    text += "\n";
  }
  return text;
}

// The same from 1000 m to 1050 m.
inline QByteArray PltLas(QList<std::pair<QString, QString>> const& curves,
                         std::function<QList<double>(int depth)> const& values, int decimals = 4)
{
  return PltLasOver(1000, 1050, "M", curves, values, decimals);
}

}  // namespace cxtest
