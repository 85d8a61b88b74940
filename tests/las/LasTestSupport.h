#pragma once

#include "las/LASFile.h"

#include <QString>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace lastest {

// The reference LAS 2.0 file: three rows, two curves, a NULL in each curve.
inline const std::string F1 =
    "~Version information\n"
    " VERS.   2.0 : CWLS LAS version 2.0\n"
    " WRAP.   NO  : One line per depth step\n"
    "~Well information\n"
    " STRT.M   1000.0 : Start depth\n"
    " STOP.M   1001.0 : Stop depth\n"
    " STEP.M   0.5 : Step\n"
    " NULL.    -999.25 : Null value\n"
    " WELL.    TEST-1 : Well name\n"
    "~Curve information\n"
    " DEPT.M        : Depth\n"
    " GR  .GAPI     : Gamma ray\n"
    " RES .OHMM     : Resistivity\n"
    "~Parameter information\n"
    " BHT .DEGC  85.0 : Bottom hole temperature\n"
    "~A\n"
    "1000.0 50.0 2.5\n"
    "1000.5 -999.25 3.0\n"
    "1001.0 70.0 -999.25\n";

// The reference LAS 3.0 file: one run, a depth index and one gamma-ray column.
inline const std::string F3 =
    "~Version\n"
    "VERS. 3.0 : CWLS LOG ASCII STANDARD - VERSION 3.0\n"
    "WRAP. NO : One line per depth step\n"
    "DLM . SPACE : Delimiter\n"
    "~Well\n"
    "STRT.M 1000.0 : Start depth\n"
    "STOP.M 1001.0 : Stop depth\n"
    "STEP.M 0.5 : Step\n"
    "NULL. -999.25 : Null value\n"
    "~Log_Parameter\n"
    "RUNS. 1 : Number of runs\n"
    "~Log_Definition\n"
    "DEPT.M : Depth {F}\n"
    "GR .GAPI : Gamma ray {F10.4}\n"
    "~Log_Data | Log_Definition\n"
    "1000.0 1.5E+01\n"
    "1000.5 20\n"
    "1001.0 30\n";

// The text with the first occurrence of `from` replaced; fails the test when
// `from` is not there.
inline std::string Replace(std::string text, std::string const& from, std::string const& to)
{
  const std::size_t pos = text.find(from);
  EXPECT_NE(pos, std::string::npos) << "fixture text not found: " << from;
  if (pos != std::string::npos)
    text.replace(pos, from.size(), to);
  return text;
}

inline std::string ReplaceAll(std::string text, std::string const& from, std::string const& to)
{
  for (std::size_t pos = text.find(from); pos != std::string::npos;
       pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
  return text;
}

// Writes fixtures into one temporary folder per test.
class Fixtures
{
public:
  std::string Write(std::string const& content, std::string const& name = "fixture.las")
  {
    const std::string path = dir_.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream out(path, std::ios::binary);
    out << content;
    return path;
  }

  std::string Path(std::string const& name) const
  {
    return dir_.filePath(QString::fromStdString(name)).toStdString();
  }

private:
  QTemporaryDir dir_;
};

// The text of the exception that constructing a LASFile from the path throws,
// or "<loaded>" when it loads.
inline std::string LoadError(std::string const& path)
{
  try
  {
    LASFile file(path);
  }
  catch (std::exception const& e)
  {
    return e.what();
  }
  return "<loaded>";
}

inline std::vector<float> Column(LASFile const& file, std::size_t c)
{
  return *file.dataColumns.at(c);
}

// Sample columns compared value by value, NaN equal to NaN.
MATCHER_P(SamplesAre, expected, "")
{
  if (arg.size() != expected.size())
    return false;
  for (std::size_t i = 0; i < arg.size(); ++i)
  {
    const bool bothNan = std::isnan(arg[i]) && std::isnan(expected[i]);
    if (!bothNan && arg[i] != expected[i])
    {
      *result_listener << "differs at " << i << ": " << arg[i] << " vs " << expected[i];
      return false;
    }
  }
  return true;
}

}  // namespace lastest
