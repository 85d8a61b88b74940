/*
 * Builds LAS 2.0 caliper fixture files on disk and reads them back as passes for the caliper
 * tests. The row-count overload of WriteCaliperLas expands its count into evenly spaced depths and
 * hands them to the depth-list overload, which writes the version, well and curve sections and
 * then one data line per depth. FingerCurves and Range produce the curve list that the writer
 * consumes, and LoadCaliperPass reads a written path through the LAS reader into a pass.
 * ScopedMfcMnems swaps the shared mfc_mnems setting for one scope and puts the earlier list back
 * when it is destroyed.
 */
#include "CaliperTestSupport.h"

#include "las/LASFile.h"
#include "model/DepthLogPass.h"
#include "model/core/SettingsSingleton.h"

#include <QFile>
#include <QTextStream>

#include <stdexcept>

namespace calitest {

QString WriteCaliperLas(QTemporaryDir const& dir, QString const& fileName, std::vector<FixtureCurve> const& curves,
                        int rows, double first, double step)
{
  // Each depth is first + step * row rather than a running sum, so rounding does not build up over
  // long fixtures; rows 3, first 1000 and step 0.5 give 1000, 1000.5 and 1001.
  std::vector<double> depths;
  for (int row = 0; row < rows; ++row)
    depths.push_back(first + step * row);
  return WriteCaliperLas(dir, fileName, curves, depths, step);
}

QString WriteCaliperLas(QTemporaryDir const& dir, QString const& fileName, std::vector<FixtureCurve> const& curves,
                        std::vector<double> const& depths, double step)
{
  QString const path = dir.filePath(fileName);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    throw std::runtime_error("cannot write the caliper fixture");
  QTextStream out(&file);
  int const rows = static_cast<int>(depths.size());
  // With no depths the header still needs STRT and STOP, so both fall back to 1000 and the data
  // section stays empty.
  double const first = depths.empty() ? 1000.0 : depths.front();
  double const last = depths.empty() ? first : depths.back();
  out << "~Version\n VERS.   2.0 : CWLS LAS 2.0\n WRAP.   NO : One line per step\n";
  out << "~Well\n";
  // Depths and STEP are written with 17 significant digits so that a double reads back unchanged;
  // curve values use 9, which is enough to round-trip a float.
  out << " STRT.M " << QString::number(first, 'g', 17) << " : Start\n";
  out << " STOP.M " << QString::number(last, 'g', 17) << " : Stop\n";
  out << " STEP.M " << QString::number(step, 'g', 17) << " : Step\n";
  out << " NULL.   -999.25 : Null value\n";
  out << " WELL.   Caliper well : Well\n";
  out << "~Curve\n DEPT.M  : Depth\n";
  for (FixtureCurve const& curve : curves)
    out << " " << curve.mnemonic << "." << curve.unit << "  : Curve " << curve.mnemonic << "\n";
  out << "~A\n";
  for (int row = 0; row < rows; ++row)
  {
    out << QString::number(depths[static_cast<std::size_t>(row)], 'g', 17);
    for (FixtureCurve const& curve : curves)
      out << " " << QString::number(curve.value(row), 'g', 9);
    out << "\n";
  }
  return path;
}

std::vector<FixtureCurve> FingerCurves(QString const& prefix, std::vector<int> const& numbers, QString const& unit,
                                       double value)
{
  std::vector<FixtureCurve> curves;
  for (int number : numbers)
    curves.push_back({prefix + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')), unit,
                      [value](int) { return value; }});
  return curves;
}

std::vector<int> Range(int first, int last)
{
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n)
    numbers.push_back(n);
  return numbers;
}

std::shared_ptr<DepthLogPass> LoadCaliperPass(QString const& path)
{
  LASFile file(path.toStdString());
  return std::make_shared<DepthLogPass>(file, path, LogPassIdentifier(0, "caliper"), QPen(Qt::red));
}

// previous_ is taken in the initializer list, before the body sets the new list, so the destructor
// puts back the value that was there on entry, and nested scopes unwind in reverse order.
ScopedMfcMnems::ScopedMfcMnems(QList<QString> mnems) : previous_(SettingsSingleton::Instance()->GetMfcMnems())
{
  SettingsSingleton::Instance()->SetMfcMnems(std::move(mnems));
}

ScopedMfcMnems::~ScopedMfcMnems()
{
  SettingsSingleton::Instance()->SetMfcMnems(previous_);
}

}  // namespace calitest
