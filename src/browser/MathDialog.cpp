/*
 * Runs the math dialog. Switching to the input selection tab, or clicking it while it is current,
 * parses the formula and keeps one InputSelectionWidget tab per variable the formula uses. OK
 * builds a MathParserWrapper over those bindings and moves the result into the storage of the
 * origin channel's survey, keeping its key for GetResultStorageKey. The formula text is restored
 * from SettingsSingleton on opening and saved back on destruction.
 */
#include "browser/MathDialog.h"

#include "ui_MathDialog.h"

#include "browser/DataFacade.h"
#include "browser/InputSelectionWidget.h"
#include "browser/MathParserWrapper.h"
#include "model/BaseDepthDataChannel.h"
#include "model/StorageDataChannel.h"
#include "model/core/CorevantisWidgets.h"
#include "model/core/SettingsSingleton.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>

#include <exception>
#include <stdexcept>

namespace {
// Index of the input selection page in the ui's outer tab widget.
constexpr int kInputSelectionTab = 1;
}

MathDialog::MathDialog(QWidget* parent, DataFacade& mainWindow_, DataChannelIdentifier const& originChannel_)
  : QDialog(parent), ui(new Ui::MathDialog), mainWindow(mainWindow_), originChannel(originChannel_)
{
  ui->setupUi(this);
  Corevantis::SetWindowSize(this, 0.4f, 0.6f);
  // A click on a tab that is not current also changes the current tab, which
  // is handled once, below; a click on the current tab only comes here.
  connect(ui->tabWidget, &QTabWidget::tabBarClicked, this, &MathDialog::OnTabBarClicked);
  connect(ui->tabWidget, &QTabWidget::currentChanged, this, &MathDialog::OnCurrentTabChanged);
  // Restores the last formula typed in any earlier dialog.
  ui->le_expression->setText(SettingsSingleton::Instance()->GetMathEquation());
  inputLayout = ui->tab_variables->layout();
  // The per-variable tabs live inside the variables page's own layout.
  variableTabs = new QTabWidget(ui->tab_variables);
  inputLayout->addWidget(variableTabs);
  // OK stays disabled until the input selection page has been shown.
  ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
}

MathDialog::~MathDialog()
{
  // Saved in the destructor, so the formula is kept after Cancel as well as after OK.
  SettingsSingleton::Instance()->SetMathEquation(ui->le_expression->text());
  delete ui;
}

void MathDialog::OnTabBarClicked(int index)
{
  // A click on the current tab emits no currentChanged, so this lets the variable tabs be
  // refreshed without leaving the page.
  if (index == ui->tabWidget->currentIndex())
    OnCurrentTabChanged(index);
}

void MathDialog::OnCurrentTabChanged(int index)
{
  QPushButton* ok = ui->buttonBox->button(QDialogButtonBox::Ok);
  // Any other page disables OK again.
  if (index != kInputSelectionTab)
  {
    ok->setEnabled(false);
    return;
  }
  try
  {
    mu::Parser parser;
    // Syntax errors surface from SetExpr or from GetUsedVar inside SetupInputTabs, as
    // mu::ParserError.
    parser.SetExpr(ui->le_expression->text().toStdString());
    SetupInputTabs(parser);
  }
  catch (mu::ParserError const& error)
  {
    ShowException(QString::fromStdString(error.GetMsg()));
  }
  // OK is enabled here even after an error, once the message box has been closed.
  ok->setEnabled(true);
}

void MathDialog::SetupInputTabs(mu::Parser& parser)
{
  // GetUsedVar lists every name the formula uses, whether or not it is bound.
  mu::varmap_type const used = parser.GetUsedVar();
  QStringList names;
  for (auto const& entry : used)
    names << QString::fromStdString(entry.first);
  // The loop walks backwards so removing a tab never shifts one still to be checked; removeTab
  // leaves the page alive, hence the delete.
  for (int i = variableTabs->count() - 1; i >= 0; --i)
  {
    if (!names.contains(variableTabs->tabText(i)))
    {
      QWidget* page = variableTabs->widget(i);
      variableTabs->removeTab(i);
      delete page;
    }
  }
  // Existing tabs keep their selections. Going from "a+b" to "a*c" keeps tab a, deletes b and adds
  // c.
  for (QString const& name : names)
    if (!InputVariableTabExists(name))
      variableTabs->addTab(new InputSelectionWidget(nullptr, mainWindow, originChannel), name);
}

bool MathDialog::InputVariableTabExists(QString const& name) const
{
  for (int i = variableTabs->count() - 1; i >= 0; --i)
    if (variableTabs->tabText(i) == name)
      return true;
  return false;
}

std::pair<std::vector<QString>, std::vector<DataChannelIdentifier>> MathDialog::GetVariablePairs() const
{
  std::pair<std::vector<QString>, std::vector<DataChannelIdentifier>> pairs;
  // A formula with no variables, such as "2*3", is bound to the origin channel under an unused
  // name, so the evaluation still has an input 0 for its depths.
  if (variableTabs->count() == 0)
  {
    pairs.first.push_back(QStringLiteral("Dummy"));
    pairs.second.push_back(originChannel);
    return pairs;
  }
  for (int i = 0; i < variableTabs->count(); ++i)
  {
    pairs.first.push_back(variableTabs->tabText(i));
    // The static_cast holds because SetupInputTabs adds only InputSelectionWidget pages.
    pairs.second.push_back(static_cast<InputSelectionWidget*>(variableTabs->widget(i))->GetDataChannelIdentifier());
  }
  return pairs;
}

void MathDialog::accept()
{
  try
  {
    MathParserWrapper wrapper(mainWindow, ui->le_expression->text());
    // Names and channels come from the same tabs, so both vectors have one entry per tab and are
    // never empty.
    auto const [names, channels] = GetVariablePairs();
    wrapper.AssignInput(names, channels);
    // The first channel is the wrapper's input 0 and supplies the result's curve row.
    auto const first = mainWindow.GetDepthDataChannel(channels.front()).lock();
    if (!first)
      throw std::invalid_argument("The input channel no longer exists");
    HeaderRow const row = first->GetCurveInfo();
    // For a first channel "GR", the result is named "GR(Math Result)" with mnemonic "*GR" and GR's
    // unit.
    auto result = wrapper.execute_datachannel_evaluation(row.mnemonic + QStringLiteral("(Math Result)"),
                                                         QStringLiteral("*") + row.mnemonic, row.unit,
                                                         QStringLiteral("Result of math operation"));
    // The key is kept for GetResultStorageKey; it stays -1 if OK never succeeds.
    resultStorageKey = mainWindow.MoveStorageDataChannelToStorage(originChannel.logPassIdentifier.surveyKey, result);
  }
  catch (mu::ParserError const& error)
  {
    ShowException(QString::fromStdString(error.GetMsg()));
    return;
  }
  catch (std::exception const& error)
  {
    ShowException(QString::fromUtf8(error.what()));
    return;
  }
  // The dialog closes only after a successful evaluation; on any error it stays open.
  QDialog::accept();
}

void MathDialog::ShowException(QString const& text)
{
  QMessageBox box;
  box.setText(QStringLiteral("Exception: ") + text);
  box.exec();
}
