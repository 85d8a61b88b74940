#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class DepthLogPass;

namespace calitest {

// One curve of a written LAS fixture: mnemonic, unit and the value of each row.
struct FixtureCurve
{
  QString mnemonic;
  QString unit;
  std::function<double(int row)> value;
};

// Writes a LAS 2.0 file with a depth index in metres (first, first + step, ...)
// and the curves; NULL rows use -999.25. Returns the path.
QString WriteCaliperLas(QTemporaryDir const& dir, QString const& fileName, std::vector<FixtureCurve> const& curves,
                        int rows, double first = 1000.0, double step = 0.5);
// The same with the given index rows (metres) under the given STEP.
QString WriteCaliperLas(QTemporaryDir const& dir, QString const& fileName, std::vector<FixtureCurve> const& curves,
                        std::vector<double> const& depths, double step);

// Curves PREFIXnn (two digits) for the numbers, all in the unit, all at the value.
std::vector<FixtureCurve> FingerCurves(QString const& prefix, std::vector<int> const& numbers, QString const& unit,
                                       double value);
std::vector<int> Range(int first, int last);

// Reads the file with the real LAS reader into a pass.
std::shared_ptr<DepthLogPass> LoadCaliperPass(QString const& path);

// Sets the setting "mfc_mnems" for the scope.
class ScopedMfcMnems
{
public:
  explicit ScopedMfcMnems(QList<QString> mnems);
  ~ScopedMfcMnems();

private:
  QList<QString> previous_;
};

}  // namespace calitest
