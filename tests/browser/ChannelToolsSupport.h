#pragma once

#include "app/FrameDataSupport.h"

#include "model/BaseDepthDataChannel.h"
#include "model/DataChannelIdentifier.h"
#include "model/StorageDataChannel.h"
#include "model/Survey.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

#include <vector>

namespace cxtest {

// Receives the URLs handed to the system's file manager.
class UrlCatcher : public QObject
{
  Q_OBJECT

public:
  QList<QUrl> urls;

public slots:
  void Open(QUrl const& url) { urls << url; }
};

// A main window with the channel-tool fixtures loaded through its LAS import,
// each into the one survey (key 0).
class ChannelToolsTest : public FrameDataTest
{
protected:
  void SetUp() override
  {
    FrameDataTest::SetUp();
    UseUnitAndFormat(true, US);
    survey_ = NewSurvey("S");
  }

  // Loads tests/data/browser/<name> and gives its pass.
  LogPassIdentifier Load(QString const& name) { return ImportOne(Stage(QStringLiteral("browser/") + name)); }

  // Writes a LAS file of the given text, loads it and gives its pass.
  LogPassIdentifier LoadText(QString const& name, QByteArray const& text) { return ImportOne(Write(name, text)); }

  // Imports one staged file and gives its pass.
  LogPassIdentifier ImportOne(QString const& fileName)
  {
    QList<QString> const before = frame_->GetDepthLogIdentifierHashes(survey_);
    Import({fileName});
    for (QString const& hash : frame_->GetDepthLogIdentifierHashes(survey_))
      if (!before.contains(hash))
        return LogPassIdentifier(survey_, hash);
    ADD_FAILURE() << "not loaded: " << fileName.toStdString();
    return LogPassIdentifier(survey_, QString());
  }

  DataChannelIdentifier Channel(LogPassIdentifier const& pass, QString const& mnemonic) const
  {
    int const index = static_cast<int>(frame_->GetDataChannelNames(pass).indexOf(mnemonic));
    EXPECT_GE(index, 0) << mnemonic.toStdString();
    return DataChannelIdentifier(pass, index);
  }

  DataChannelIdentifier Storage(int key) const
  {
    return DataChannelIdentifier(survey_, Survey::DATA_STORAGE_NAME_IDENTIFIER, key);
  }

  std::shared_ptr<StorageDataChannel const> Stored(int key) const
  {
    return frame_->GetStorageDataChannel(survey_, key).lock();
  }

  static std::vector<float> Values(BaseDataChannel const& channel)
  {
    return std::vector<float>(channel.begin(), channel.end());
  }

  static std::vector<double> Depths(BaseDepthDataChannel const& channel)
  {
    return *channel.GetDepth().GetDepthVector_metric().lock();
  }

  // Stores a channel of the given samples and depths; gives its key.
  int StoreChannel(QString const& name, std::vector<float> const& values, std::vector<double> const& depths)
  {
    auto samples = std::make_shared<std::vector<float>>(values);
    auto channel = std::make_shared<StorageDataChannel>(samples, DepthChannel(depths, true), name,
                                                        HeaderRow(name, "API", "", name),
                                                        DataChannelIdentifier(survey_, "x", 0));
    return frame_->MoveStorageDataChannelToStorage(survey_, channel);
  }

  static QPushButton* OkButton(QWidget* dialog)
  {
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
      if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
        return ok;
    return nullptr;
  }

  static QStringList TabTexts(QTabWidget const* tabs)
  {
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
      texts << tabs->tabText(i);
    return texts;
  }

  int survey_ = -1;
};

}  // namespace cxtest
