/*
 * Fills three chained combo boxes from the data facade: survey, then depth log pass or data
 * storage, then channel. Each item's data holds the key, hash or channel index that
 * GetDataChannelIdentifier reads back. The constructor walks the chain once by hand to apply the
 * preselection, and connects the change signals only afterwards; from then on, a change in an
 * upper box refills the boxes below it.
 */
#include "browser/InputSelectionWidget.h"

#include "ui_InputSelectionWidget.h"

#include "browser/DataFacade.h"
#include "model/StorageDataChannel.h"
#include "model/Survey.h"

#include <QIcon>

#include <algorithm>
#include <utility>
#include <vector>

InputSelectionWidget::InputSelectionWidget(QWidget* parent, DataFacade& mainWindow_,
                                           DataChannelIdentifier const& preselected)
  : QWidget(parent), ui(new Ui::InputSelectionWidget), mainWindow(mainWindow_)
{
  ui->setupUi(this);
  QIcon const surveyIcon(QStringLiteral(":/Icons/DataBrowser/Survey.svg"));
  for (int key : mainWindow.GetAllSurveyKeys())
    ui->cb_survey->addItem(surveyIcon, mainWindow.GetSurveyName(key), key);
  // If the preselected survey is missing, findData gives -1 and no survey is selected, so both
  // lower boxes stay empty.
  ui->cb_survey->setCurrentIndex(ui->cb_survey->findData(preselected.logPassIdentifier.surveyKey));
  OnSurveySelectionChanged(ui->cb_survey->currentIndex());
  // A missing pass or channel leaves the first entry selected, as chosen when the box was
  // refilled.
  int const pass = ui->cb_logpass->findData(preselected.logPassIdentifier.hash);
  if (pass >= 0)
    ui->cb_logpass->setCurrentIndex(pass);
  OnLogPassSelectionChanged(ui->cb_logpass->currentIndex());
  int const channel = ui->cb_datachannel->findData(preselected.channelIndex);
  if (channel >= 0)
    ui->cb_datachannel->setCurrentIndex(channel);
  // Connected last, so the setCurrentIndex calls above do not trigger a second refill.
  connect(ui->cb_survey, &QComboBox::currentIndexChanged, this, &InputSelectionWidget::OnSurveySelectionChanged);
  connect(ui->cb_logpass, &QComboBox::currentIndexChanged, this, &InputSelectionWidget::OnLogPassSelectionChanged);
}

InputSelectionWidget::~InputSelectionWidget()
{
  delete ui;
}

DataChannelIdentifier InputSelectionWidget::GetDataChannelIdentifier() const
{
  // For the data storage entry, the hash is the storage identifier and the channel value is a
  // storage key. With nothing selected, the invalid item data converts to 0 or an empty string.
  return DataChannelIdentifier(ui->cb_survey->currentData().toInt(), ui->cb_logpass->currentData().toString(),
                               ui->cb_datachannel->currentData().toInt());
}

void InputSelectionWidget::OnSurveySelectionChanged(int)
{
  // The pass box's signals stay blocked while it is cleared and refilled.
  // OnLogPassSelectionChanged is then called once, explicitly, instead of once per intermediate
  // index change.
  QSignalBlocker const block(ui->cb_logpass);
  ui->cb_logpass->clear();
  ui->cb_datachannel->clear();
  if (ui->cb_survey->currentIndex() >= 0)
  {
    int const survey = ui->cb_survey->currentData().toInt();
    QList<QString> const names = mainWindow.GetDepthLogNames(survey);
    QList<QString> const hashes = mainWindow.GetDepthLogIdentifierHashes(survey);
    QIcon const passIcon(QStringLiteral(":/Icons/DataBrowser/LASFile_DepthLog.svg"));
    for (qsizetype i = 0; i < hashes.size(); ++i)
      ui->cb_logpass->addItem(passIcon, i < names.size() ? names[i] : hashes[i], hashes[i]);
    // The storage entry uses the identifier as both label and data, and is appended even when the
    // survey has no depth passes.
    QString const storage = Survey::DATA_STORAGE_NAME_IDENTIFIER;
    ui->cb_logpass->addItem(QIcon(QStringLiteral(":/Icons/DataBrowser/Data Storage.svg")), storage, storage);
  }
  OnLogPassSelectionChanged(ui->cb_logpass->currentIndex());
}

void InputSelectionWidget::OnLogPassSelectionChanged(int)
{
  ui->cb_datachannel->clear();
  if (ui->cb_logpass->currentIndex() < 0)
    return;
  int const survey = ui->cb_survey->currentData().toInt();
  QString const hash = ui->cb_logpass->currentData().toString();
  // Storage channels carry their storage key and are listed in ascending key order. An expired
  // channel still gets an entry, with an empty name.
  if (hash == Survey::DATA_STORAGE_NAME_IDENTIFIER)
  {
    QList<int> keys = mainWindow.GetStorageKeys(survey);
    std::sort(keys.begin(), keys.end());
    QIcon const icon(QStringLiteral(":/Icons/DataBrowser/StorageDataChannel.svg"));
    for (int key : keys)
    {
      auto const channel = mainWindow.GetStorageDataChannel(survey, key).lock();
      ui->cb_datachannel->addItem(icon, channel ? channel->GetName() : QString(), key);
    }
  }
  else
  {
    // Each channel carries its position in the name list as data. Sorting by name, with ties
    // broken by position, keeps every index tied to its own channel. For example, names B, A, A
    // are listed as A(1), A(2), B(0).
    QList<QString> const names = mainWindow.GetDataChannelNames(LogPassIdentifier(survey, hash));
    std::vector<std::pair<QString, int>> pairs;
    for (qsizetype i = 0; i < names.size(); ++i)
      pairs.emplace_back(names[i], static_cast<int>(i));
    std::sort(pairs.begin(), pairs.end(), [](auto const& a, auto const& b) {
      int const c = QString::compare(a.first, b.first, Qt::CaseSensitive);
      return c != 0 ? c < 0 : a.second < b.second;
    });
    QIcon const icon(QStringLiteral(":/Icons/DataBrowser/LogpassDataChannel.svg"));
    for (auto const& [name, index] : pairs)
      ui->cb_datachannel->addItem(icon, name, index);
  }
  // After a refill, the first channel is selected, or none when the list is empty.
  ui->cb_datachannel->setCurrentIndex(ui->cb_datachannel->count() > 0 ? 0 : -1);
}
