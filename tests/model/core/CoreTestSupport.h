#pragma once

#include "model/core/SettingsSingleton.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure output for texts.
inline void PrintTo(QString const& text, std::ostream* os)
{
  *os << '"' << text.toStdString() << '"';
}

namespace cxtest {

// Starts each test from the default settings and puts them back afterwards, so
// the process-wide settings object carries nothing from one test to the next.
class DefaultSettingsTest : public ::testing::Test
{
protected:
  void SetUp() override { SettingsSingleton::Instance()->ClearAllSettings(); }
  void TearDown() override { SettingsSingleton::Instance()->ClearAllSettings(); }

  static void UseUnitAndFormat(bool metric, Separator_Selection selection)
  {
    SettingsSingleton::Instance()->SetMetricDepth(metric);
    SettingsSingleton::Instance()->SetSeparatorSelection(selection);
  }
};

// Points HOME at a fresh folder while the object lives, so that the user's
// documents and download folders are folders of the test ("Documents" made
// when `withDocuments`).
class TemporaryHome
{
public:
  explicit TemporaryHome(bool withDocuments = true) : old_(qgetenv("HOME"))
  {
    qputenv("HOME", dir_.path().toUtf8());
    if (withDocuments)
      QDir(dir_.path()).mkpath(QStringLiteral("Documents"));
  }
  ~TemporaryHome() { qputenv("HOME", old_); }
  TemporaryHome(TemporaryHome const&) = delete;
  TemporaryHome& operator=(TemporaryHome const&) = delete;

  QString Path() const { return dir_.path(); }
  QString Documents() const { return dir_.filePath(QStringLiteral("Documents")); }

private:
  QTemporaryDir dir_;
  QByteArray old_;
};

}  // namespace cxtest
