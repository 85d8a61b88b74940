/*
 * Lets the user pick a delimited survey text file, shows its text, and turns three chosen columns
 * into survey stations. The constructor ties the Import button to the validity marks of the four
 * number boxes and opens the file dialog at once. BrowseClicked stores the chosen folder in the
 * settings, sets the path field and calls LoadTextFile to show the text. GetSurvey reads the
 * dialog's current choices through the getters, lets TextFile split the file into columns and
 * converts each row, throwing std::invalid_argument on the first problem.
 */
#include "survey/SurveyImporter.h"

#include "model/core/Corevantis.h"
#include "model/core/Length.h"
#include "model/core/NumberSpinBox.h"
#include "model/core/SettingsSingleton.h"
#include "survey/TextFile.h"
#include "ui_SurveyImporter.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTextStream>

#include <algorithm>
#include <stdexcept>

SurveyImporter::SurveyImporter(QWidget* parent) : QDialog(parent), ui_(new Ui_SurveyImporter)
{
  ui_->setupUi(this);
  // AcceptRole makes the button emit the button box's accepted signal.
  QPushButton* import = ui_->button_box->addButton(tr("Import"), QDialogButtonBox::AcceptRole);
  // A box that shows refused text ("2,5" for a line or a column) holds no
  // number to import with: "Import" waits until every box holds one.
  QList<WholeNumberSpinBox*> const boxes = {ui_->sb_first_data_line, ui_->sb_md, ui_->sb_incl, ui_->sb_azi};
  // Each box's signal rechecks all four boxes. The list is captured by value, so the lambda still
  // holds it after the constructor returns.
  for (WholeNumberSpinBox* box : boxes)
    connect(box, &WholeNumberSpinBox::MarkedInvalidChanged_Signal, import, [import, boxes] {
      import->setEnabled(std::none_of(boxes.begin(), boxes.end(),
                                      [](WholeNumberSpinBox const* b) { return b->IsMarkedInvalid(); }));
    });
  connect(ui_->pb_browse, &QPushButton::clicked, this, &SurveyImporter::BrowseClicked);
  // If this first dialog is cancelled, the path field and the viewer stay empty.
  BrowseClicked();
}

SurveyImporter::~SurveyImporter()
{
  delete ui_;
}

void SurveyImporter::BrowseClicked()
{
  QString const path = QFileDialog::getOpenFileName(
      this, tr("Open Deviation File"), SettingsSingleton::Instance()->GetSurveyImportPath(),
      tr("Text Files (*.txt);; All (*.*)"));
  // A cancelled dialog keeps the previous path and text.
  if (path.isEmpty())
    return;
  // Only the folder is stored, so the next dialog opens there.
  SettingsSingleton::Instance()->SetSurveyImportPath(QFileInfo(path).path());
  ui_->le_file_path->setText(path);
  LoadTextFile();
}

void SurveyImporter::LoadTextFile()
{
  QFile file(ui_->le_file_path->text());
  // A file that cannot be opened leaves the viewer's earlier text in place.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return;
  QTextStream stream(&file);
  ui_->plain_text_edit->setPlainText(stream.readAll());
}

QString SurveyImporter::GetFileName() const
{
  return ui_->le_file_path->text();
}

int SurveyImporter::GetHeadingsRowNumber() const
{
  return ui_->sb_first_data_line->value();
}

int SurveyImporter::GetMdColumnNumber() const
{
  return ui_->sb_md->value();
}

int SurveyImporter::GetInclColumnNumber() const
{
  return ui_->sb_incl->value();
}

int SurveyImporter::GetAziColumnNumber() const
{
  return ui_->sb_azi->value();
}

std::string SurveyImporter::GetSeparator() const
{
  // The buttons are tested in this order and the first checked one wins. "\t " holds a blank, so
  // TextFile merges runs of tabs and blanks into one separator.
  if (ui_->rb_space->isChecked())
    return " ";
  if (ui_->rb_white_space->isChecked())
    return "\t ";
  if (ui_->rb_tab->isChecked())
    return "\t";
  if (ui_->rb_comma->isChecked())
    return ",";
  throw std::invalid_argument("No separator selected");
}

std::vector<DirectionalSurveyItem> SurveyImporter::GetSurvey() const
{
  int const firstDataLine = GetHeadingsRowNumber();
  QString const fileName = GetFileName();
  // The boxes count columns from 1. A box left at 0 gives -1 here, which the check below refuses.
  int const md = GetMdColumnNumber() - 1;
  int const incl = GetInclColumnNumber() - 1;
  int const azi = GetAziColumnNumber() - 1;
  std::string const separator = GetSeparator();

  TextFile file(fileName.toStdString(), separator, firstDataLine);
  if (!file.Is_Open())
    throw std::invalid_argument(("Unable to open survey file: " + fileName).toStdString());

  std::vector<std::vector<std::string>> const columns = file.ParseData();
  // With MD, inclination and azimuth in columns 1, 2 and 3, the indices are 0, 1 and 2, so at
  // least three columns are needed.
  int const largest = std::max({md, incl, azi});
  // A column number of 0 names no column.
  if (std::min({md, incl, azi}) < 0 || static_cast<int>(columns.size()) < largest + 1)
    throw std::invalid_argument(
        "Not enough data column in imported data. Did you correctly specify the line number of "
        "the first data row??");

  std::vector<DirectionalSurveyItem> stations;
  // The check above leaves at least one column, and ParseData gives every column one cell per data
  // line, so all columns have this row count.
  std::size_t const rows = columns.front().size();
  stations.reserve(rows);
  for (std::size_t r = 0; r < rows; ++r)
  {
    for (int column : {md, incl, azi})
      if (columns[static_cast<std::size_t>(column)][r].empty())
        throw std::invalid_argument(QStringLiteral("Error in Survey File: empty cell in row %1, column %2. Aborting!!")
                                      .arg(std::max(firstDataLine, 1) + static_cast<qlonglong>(r))
                                      .arg(column + 1)
                                      .toStdString());
    QString const mdText = QString::fromStdString(columns[static_cast<std::size_t>(md)][r]);
    QString const inclText = QString::fromStdString(columns[static_cast<std::size_t>(incl)][r]);
    QString const aziText = QString::fromStdString(columns[static_cast<std::size_t>(azi)][r]);
    bool mdOk = false;
    bool inclOk = false;
    bool aziOk = false;
    // The depth follows the settings unit and number format; the angles go through the same number
    // conversion without a unit.
    Length const depth = Length::FROM_SETTINGS_UNIT_STRING(mdText, &mdOk);
    float const inclination = Corevantis::StringToFloatType(inclText, &inclOk);
    float const azimuth = Corevantis::StringToFloatType(aziText, &aziOk);
    if (!mdOk || !inclOk || !aziOk)
      throw std::invalid_argument(
          ("Error in Survey File: Unable to convert to number. MD: " + mdText + "  Incl: " +
           inclText + "  Azi: " + aziText +
           "\nConfirm import number-format matches application settings and try again. "
           "Aborting!!")
              .toStdString());
    stations.emplace_back(Depth(depth), inclination, azimuth);
  }
  return stations;
}
