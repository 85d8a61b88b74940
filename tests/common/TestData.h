#pragma once

#include <QString>

namespace cxtest {

// Absolute path of a file under tests/data, e.g. DataPath("las/sample_2.0.las").
QString DataPath(const QString& relative);

}  // namespace cxtest
