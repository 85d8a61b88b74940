/*
 * Builds a map from log-pass display names to each pass's hash and array mnemonics, and shows it
 * in a dialog of three combo boxes. Choosing a pass refills the array combo from the map. The OK
 * result is turned into a new image track through the facade.
 */
#include "viewconfig/ImageCreationDialog.h"

#include "browser/DataFacade.h"
#include "display/views/ColorScaleFromName.h"
#include "model/DepthLogPass.h"
#include "model/LogPassIdentifier.h"

#include "ui_ImageCreationDialog.h"

ImageCreationDialog::ImageCreationDialog(InputMap input, QWidget* parent)
  : QDialog(parent), ui_(new Ui_ImageCreationDialog), input_(std::move(input))
{
  ui_->setupUi(this);
  // Connected before the passes are added, so adding the first item, which makes it current, fills
  // the array combo at once.
  connect(ui_->log_pass_cb, &QComboBox::currentTextChanged, this, &ImageCreationDialog::CurrentLogPassChanged);
  // std::map keeps the passes in name order, and each pass's hash rides along as item data.
  for (auto const& [text, pass] : input_)
    ui_->log_pass_cb->addItem(text, pass.first);
  ui_->color_scale_cb->addItems(GetColorScaleNames());
}

ImageCreationDialog::~ImageCreationDialog()
{
  delete ui_;
}

void ImageCreationDialog::CurrentLogPassChanged(QString const& text)
{
  ui_->array_selection_cb->clear();
  auto const found = input_.find(text);
  if (found != input_.end())
    ui_->array_selection_cb->addItems(found->second.second);
}

std::pair<QString, QString> ImageCreationDialog::GetSelectedArrayMnem() const
{
  return {ui_->log_pass_cb->currentData().toString(), ui_->array_selection_cb->currentText()};
}

QString ImageCreationDialog::GetColorScaleName() const
{
  return ui_->color_scale_cb->currentText();
}

ImageCreationDialog::InputMap BuildImageCreationInput(DataFacade const& facade, int surveyKey)
{
  ImageCreationDialog::InputMap input;
  for (QString const& hash : facade.GetDepthLogIdentifierHashes(surveyKey)) {
    // A pass whose weak pointer has expired is skipped.
    std::shared_ptr<DepthLogPass const> const pass = facade.GetDepthLogPass(LogPassIdentifier(surveyKey, hash)).lock();
    if (!pass)
      continue;
    QList<QString> const& arrays = pass->GetArrayMnems();
    if (!arrays.isEmpty())
      input[pass->GetFileName()] = std::make_pair(hash, arrays);
  }
  return input;
}

QString CreateImageDataViewFromDialog(DataFacade& facade, int surveyKey, QWidget* parent)
{
  ImageCreationDialog dialog(BuildImageCreationInput(facade, surveyKey), parent);
  if (dialog.exec() != QDialog::Accepted)
    return QString();
  auto const [hash, mnemonic] = dialog.GetSelectedArrayMnem();
  // Nothing is created when the survey had no pass with arrays, since both texts are then empty.
  if (hash.isEmpty() || mnemonic.isEmpty())
    return QString();
  return facade.CreateImageDataView(LogPassIdentifier(surveyKey, hash), mnemonic, dialog.GetColorScaleName(),
                                    QStringLiteral("New ImageView"));
}
