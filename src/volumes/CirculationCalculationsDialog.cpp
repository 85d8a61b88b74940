/*
 * Reads the circulation inputs typed in the dialog, checks them, and tabulates
 * CirculationCalculations over the pumped volume in fixed steps. accept parses each field with
 * ReadNumber and passes the numbers to Calculate. Calculate checks the depth against the interval
 * both paths share, limits the row count, picks the pumped path from the direction box, runs the
 * model and refuses non-finite results. It then writes the tab-separated report to the clipboard
 * and shows both wellhead pressures in a modal chart. The dialog closes only after that chart
 * closes; every earlier failure leaves it open with a warning.
 */
#include "volumes/CirculationCalculationsDialog.h"

#include "display/views/BaseChart_multi.h"
#include "model/core/Corevantis.h"
#include "model/core/CorevantisWidgets.h"
#include "model/core/Length.h"
#include "model/core/NumberValidator.h"
#include "model/core/SettingsSingleton.h"
#include "model/core/ShownLimits.h"
#include "ui_CirculationCalculationsDialog.h"
#include "volumes/VolumeVector.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// bar per psi: the double nearest to 1 / 14.5.
double const kBarPerPsi = 0.06896551724137931;

// Column titles in ResultRow tuple order, index 0 to 9; CopyToClipBoard writes each row's cells in
// the same order, so a new column needs an entry here and a cell there.
QString const kHeaders[] = {QStringLiteral("Pumped Volume"),
                            QStringLiteral("Pump-side MD"),
                            QStringLiteral("Pump-side TVD"),
                            QStringLiteral("Pump-side Hydrostatic@Head"),
                            QStringLiteral("Pump-side WHP"),
                            QStringLiteral("Return-side MD"),
                            QStringLiteral("Return-side TVD"),
                            QStringLiteral("Return-side Hydrostatic@Head-of-initial-pump-side-fluids"),
                            QStringLiteral("Return-side Hydrostatic@Head-of-circulation-fluids"),
                            QStringLiteral("Return-side WHP")};

QString DepthText(Depth const& depth)
{
  return Corevantis::DoubleToAscii(depth.GetValue_settings_unit(), 2, false);
}

// Pressures are kept in bar and reported in psi: 475.86 bar divided by 1/14.5 gives 6900 psi.
QString PsiText(double bar)
{
  return Corevantis::DoubleToAscii(bar / kBarPerPsi, 2, false);
}

// One non-finite field among the ten makes the whole row unusable, since every field is printed.
bool RowIsFinite(CirculationCalculations::ResultRow const& row)
{
  return std::isfinite(std::get<0>(row).GetVolume_m3()) && std::isfinite(std::get<1>(row).GetValue_metric())
         && std::isfinite(std::get<2>(row).GetValue_metric()) && std::isfinite(std::get<3>(row))
         && std::isfinite(std::get<4>(row)) && std::isfinite(std::get<5>(row).GetValue_metric())
         && std::isfinite(std::get<6>(row).GetValue_metric()) && std::isfinite(std::get<7>(row))
         && std::isfinite(std::get<8>(row)) && std::isfinite(std::get<9>(row));
}

}  // namespace

CirculationCalculationsDialog::CirculationCalculationsDialog(QWidget* parent, DirectionalSurveyData const& survey,
                                                             VolumeVector const& tubing, VolumeVector const& annulus)
    : QDialog(parent), ui_(std::make_unique<Ui_CirculationCalculationsDialog>()), survey_(survey), tubing_(tubing),
      annulus_(annulus)
{
  ui_->setupUi(this);
  // Recorded before the weights are written below, so OnSeparatorChanged knows the format those
  // fields are in.
  number_locale_ = SettingsSingleton::Instance()->GetLocale();
  ui_->circ_depth_label->setText(
    QStringLiteral("Circulation_depth[%1 %2]").arg(Length::GetSettingsDepthUnit(), QStringLiteral("MD")));
  ui_->bhp_label->setText(QStringLiteral("BHP@circulation depth [%1]").arg(QStringLiteral("psi")));
  ui_->initial_tubing_fluid_weight_label->setText(
    QStringLiteral("Initial Tubing Fluid Weight [%1]").arg(QStringLiteral("ppg")));
  ui_->initial_annulus_fluid_weight_label->setText(
    QStringLiteral("Initial A-annulus Fluid Weight [%1]").arg(QStringLiteral("ppg")));
  ui_->displacement_fluid_weight_label->setText(
    QStringLiteral("Circulation Fluid Weight [%1]").arg(QStringLiteral("ppg")));
  ui_->volume_resolution_label->setText(
    QStringLiteral("Pumped-Volume Iteration Increment [%1]").arg(QStringLiteral("bbls")));

  // The weights are written in the settings number format, so that they read
  // back as what they say whatever the decimal separator.
  ui_->direction_cb->setCurrentText(QStringLiteral("Reverse"));
  ui_->circ_depth_le->setText(QStringLiteral("7559"));
  ui_->bhp_le->setText(QStringLiteral("6900"));
  ui_->initial_tubing_fluid_weight_le->setText(Corevantis::DoubleToString(5.7, -1, false));
  ui_->initial_annulus_fluid_weight_le->setText(Corevantis::DoubleToString(8.5, -1, false));
  ui_->displacement_fluid_weight_le->setText(Corevantis::DoubleToString(11.5, -1, false));
  ui_->volume_resolution_le->setText(QStringLiteral("5"));

  // One validator, parented to the dialog, serves all six fields; QLineEdit does not take
  // ownership of it.
  auto* validator = new NumberValidator(this);
  for (QLineEdit* edit : {ui_->circ_depth_le, ui_->bhp_le, ui_->initial_tubing_fluid_weight_le,
                          ui_->initial_annulus_fluid_weight_le, ui_->displacement_fluid_weight_le,
                          ui_->volume_resolution_le})
    edit->setValidator(validator);
}

CirculationCalculationsDialog::~CirculationCalculationsDialog() = default;

void CirculationCalculationsDialog::OnSeparatorChanged()
{
  // Reformats from the old format first and only then records the new one; swapping these lines
  // would read the fields in a format they are not written in.
  Corevantis::ReformatNumberFields(this, number_locale_);
  number_locale_ = SettingsSingleton::Instance()->GetLocale();
}

// Example: tubing over 0 to 8000 m and annulus over 100 to 7600 m give 100 to 7600 m, the only
// depths where both paths exist.
ShownDepthLimits CirculationCalculationsDialog::CirculationLimits() const
{
  GenericInterval<Depth> const tubing = tubing_.GetTotalDepthInterval();
  GenericInterval<Depth> const annulus = annulus_.GetTotalDepthInterval();
  // Both paths hold a depth between the deeper top and the shallower bottom.
  return ShownDepthLimits(
    GenericInterval<Depth>(Depth(std::max(tubing.top.GetValue_metric(), annulus.top.GetValue_metric())),
                           Depth(std::min(tubing.bottom.GetValue_metric(), annulus.bottom.GetValue_metric()))),
    DEPTH_DECIMALS);
}

std::pair<QString, bool> CirculationCalculationsDialog::VerifyCirculationDepth(Depth const& depth) const
{
  ShownDepthLimits const limits = CirculationLimits();
  // Take gives an empty optional for a depth outside the shown interval; inside it, the message
  // stays empty.
  if (limits.Take(depth))
    return {QString(), true};
  QString const message = QStringLiteral("Circulation depth (%1 %2) is outside valid interval: [%3 - %4]")
                            .arg(depth.GetString_settings_unit(DEPTH_DECIMALS, false), Length::GetSettingsDepthUnit(),
                                 limits.GetTopText(), limits.GetBottomText());
  return {message, false};
}

bool CirculationCalculationsDialog::ReadNumber(QLabel const* label, QLineEdit const* edit, double& value)
{
  // A parse that succeeds but yields infinity or NaN is refused like text that does not parse, and
  // the warning shows the label and the raw text.
  bool ok = false;
  value = Corevantis::StringToDouble(edit->text(), &ok);
  if (ok && std::isfinite(value))
    return true;
  QMessageBox::warning(this, QStringLiteral("Invalid Input"),
                       QStringLiteral("Not a number: ") + label->text() + QStringLiteral(" \"") + edit->text()
                         + QStringLiteral("\""));
  return false;
}

void CirculationCalculationsDialog::accept()
{
  // Without both paths there is no top and no interval to circulate in.
  if (tubing_.IsEmpty() || annulus_.IsEmpty()) {
    QMessageBox::warning(this, QStringLiteral("Invalid Circulation Depth"),
                         QStringLiteral("No tubing or A-annulus volume available"));
    return;
  }
  double depth = 0.0;
  double bhp = 0.0;
  double tubingWeight = 0.0;
  double annulusWeight = 0.0;
  double circulationWeight = 0.0;
  double step = 0.0;
  // Short-circuit order: the first unreadable field raises one warning and the rest are not read;
  // the dialog stays open, because QDialog::accept is reached only at the end of Calculate.
  if (!ReadNumber(ui_->circ_depth_label, ui_->circ_depth_le, depth) || !ReadNumber(ui_->bhp_label, ui_->bhp_le, bhp)
      || !ReadNumber(ui_->initial_tubing_fluid_weight_label, ui_->initial_tubing_fluid_weight_le, tubingWeight)
      || !ReadNumber(ui_->initial_annulus_fluid_weight_label, ui_->initial_annulus_fluid_weight_le, annulusWeight)
      || !ReadNumber(ui_->displacement_fluid_weight_label, ui_->displacement_fluid_weight_le, circulationWeight)
      || !ReadNumber(ui_->volume_resolution_label, ui_->volume_resolution_le, step))
    return;
  // Exceptions from the model, such as the std::invalid_argument thrown when the survey gives no
  // TVD, end as a warning and leave the dialog open.
  try {
    Calculate(depth, bhp, tubingWeight, annulusWeight, circulationWeight, step);
  } catch (std::exception const& e) {
    QMessageBox::warning(this, QStringLiteral("Exception cought while performing circulation calculations"),
                         QString::fromStdString(e.what()));
  }
}

void CirculationCalculationsDialog::Calculate(double depthValue, double bhpPsi, double tubingWeight,
                                              double annulusWeight, double circulationWeight, double stepBbls)
{
  // front() needs a segment; accept has already refused an empty tubing profile, and the tubing's
  // first top serves as the top for both sides.
  Depth const top = tubing_.GetSegments().front().first.top;
  // The typed number is taken in the settings depth unit before it is checked.
  Depth const typed(Length::FROM_SETTINGS_UNIT(depthValue));
  auto const [message, valid] = VerifyCirculationDepth(typed);
  if (!valid) {
    QMessageBox::warning(this, QStringLiteral("Invalid Circulation Depth"), message);
    return;
  }
  // The depth as the interval is shown: typed at a shown end, it is that end.
  Depth const circulationDepth = *CirculationLimits().Take(typed);

  // The pumped volume that fills both paths down to the circulation depth, where the stepping
  // ends.
  Volume const total = tubing_.CalculateVolume(circulationDepth) + annulus_.CalculateVolume(circulationDepth);
  Volume const step(Volume::BBLS_TO_M3(stepBbls));
  // A step that is not above 0 never reaches the total, and a tiny one would
  // fill memory with rows: refuse both before computing any.
  if (!(step.GetVolume_m3() > 0.0)) {
    QMessageBox::warning(this, QStringLiteral("Invalid Input"),
                         QStringLiteral("Pumped-Volume Iteration Increment must be a positive number"));
    return;
  }
  // Both volumes are in m3, so the ratio is a row count: 1000 bbls at 5 bbls is 200 rows, while a
  // 0.005 bbls step would need 200000 and is refused.
  if (total.GetVolume_m3() / step.GetVolume_m3() > MAX_ITERATIONS) {
    QMessageBox::warning(this, QStringLiteral("Invalid Input"),
                         QStringLiteral("Pumped-Volume Iteration Increment too small: more than 100000 iterations"));
    return;
  }

  // Any text other than Forward, including the default Reverse, pumps down the annulus; the
  // model's pump and return roles and their initial weights then swap.
  bool const forward = ui_->direction_cb->currentText() == QStringLiteral("Forward");
  double const bhpBar = bhpPsi * kBarPerPsi;
  CirculationCalculations const model =
    forward ? CirculationCalculations(survey_, tubing_, annulus_, top, circulationDepth, bhpBar, circulationWeight,
                                      tubingWeight, annulusWeight)
            : CirculationCalculations(survey_, annulus_, tubing_, top, circulationDepth, bhpBar, circulationWeight,
                                      annulusWeight, tubingWeight);

  std::vector<CirculationCalculations::ResultRow> rows;
  // The loop stops at the first pumped value not below total + step, so the last row is at or past
  // the total: from 0 with total 12 and step 5 the rows are 0, 5, 10 and 15; with total 10 they
  // end at 10.
  for (Volume pumped; total.GetVolume_m3() + step.GetVolume_m3() > pumped.GetVolume_m3(); pumped += step)
    rows.push_back(model.Calculate(pumped));

  // Inputs too large for the arithmetic give infinite or undefined pressures:
  // no report and no chart is made of them.
  if (!std::all_of(rows.begin(), rows.end(), RowIsFinite)) {
    QMessageBox::warning(this, QStringLiteral("Invalid Input"),
                         QStringLiteral("The inputs give no finite result: check the BHP and the fluid weights"));
    return;
  }

  // The model reports the pump-side volume, then the return-side volume; the direction maps them
  // back to tubing and annulus for the report.
  auto const [pumpVolume, returnVolume] = model.GetCirculationVolumes();
  Volume const tubingVolume = forward ? pumpVolume : returnVolume;
  Volume const annulusVolume = forward ? returnVolume : pumpVolume;
  // The report echoes the fields' text as typed rather than the parsed numbers.
  CopyToClipBoard(rows, ui_->circ_depth_le->text(), ui_->bhp_le->text(), ui_->initial_tubing_fluid_weight_le->text(),
                  ui_->initial_annulus_fluid_weight_le->text(), ui_->displacement_fluid_weight_le->text(),
                  tubingVolume, annulusVolume);

  QMessageBox::information(this, QStringLiteral("Calculations Completed"),
                           QStringLiteral("Result copied to the Clipboard as a Tab-separated table. Paste it into a "
                                          "spreadsheet for further processing"));

  // Chart data as floats: x in bbls, one y series for the pump-side and one for the return-side
  // wellhead pressure, left in bar while the table shows psi.
  auto x = std::make_shared<std::vector<float>>();
  auto y = std::make_shared<std::vector<std::vector<float>>>(2);
  x->reserve(rows.size());
  for (CirculationCalculations::ResultRow const& row : rows) {
    x->push_back(static_cast<float>(std::get<0>(row).GetVolume_bbls()));
    (*y)[0].push_back(static_cast<float>(std::get<4>(row)));
    (*y)[1].push_back(static_cast<float>(std::get<9>(row)));
  }
  ChartLegendEntries const legend = {{QStringLiteral("Pump-Side WHP"), QColor(Qt::blue)},
                                     {QStringLiteral("Return-Side WHP"), QColor(Qt::red)}};
  QDialog chartDialog;
  chartDialog.setWindowTitle(QStringLiteral("Circulation Calculations"));
  chartDialog.setMinimumSize(1000, 800);
  // The layout, and the chart it reparents, belong to chartDialog and are destroyed with it when
  // this function returns.
  auto* layout = new QVBoxLayout(&chartDialog);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new XYChart_multi(x, y, QStringLiteral("Circulation Calculations"), QStringLiteral("Pumped Volume"),
                                      QStringLiteral("Wellhead Pressure"), legend, QStringLiteral("bbls"),
                                      QStringLiteral("bar"), false, Qt::Window));
  // Blocks until the chart is closed; only then is the main dialog accepted.
  chartDialog.exec();
  QDialog::accept();
}

void CirculationCalculationsDialog::CopyToClipBoard(std::vector<CirculationCalculations::ResultRow> const& rows,
                                                    QString const& depthText, QString const& bhpText,
                                                    QString const& tubingWeightText,
                                                    QString const& annulusWeightText,
                                                    QString const& circulationWeightText, Volume const& tubingVolume,
                                                    Volume const& annulusVolume) const
{
  // The text is laid out as five label and value input lines, the two path volumes, three empty
  // lines, the header row, then one line per result row.
  QString text;
  auto const inputLine = [&text](QLabel const* label, QString const& value) {
    text += QStringLiteral("%1\t%2\n").arg(label->text(), value);
  };
  inputLine(ui_->circ_depth_label, depthText);
  inputLine(ui_->bhp_label, bhpText);
  inputLine(ui_->initial_tubing_fluid_weight_label, tubingWeightText);
  inputLine(ui_->initial_annulus_fluid_weight_label, annulusWeightText);
  inputLine(ui_->displacement_fluid_weight_label, circulationWeightText);
  text += QStringLiteral("Tubing volume to circulation point[bbls]\t%1\n")
            .arg(Corevantis::DoubleToAscii(tubingVolume.GetVolume_bbls(), 2, false));
  text += QStringLiteral("Annulus volume to circulation point[bbls]\t%1\n\n\n\n")
            .arg(Corevantis::DoubleToAscii(annulusVolume.GetVolume_bbls(), 2, false));
  QStringList headers;
  for (QString const& header : kHeaders)
    headers << header;
  text += headers.join(QLatin1Char('\t')) + QLatin1Char('\n');
  for (CirculationCalculations::ResultRow const& row : rows) {
    // The volume cell uses DoubleToString, while every other cell and the volume lines above use
    // DoubleToAscii.
    QStringList const cells = {Corevantis::DoubleToString(std::get<0>(row).GetVolume_bbls(), 2, false),
                               DepthText(std::get<1>(row)),
                               DepthText(std::get<2>(row)),
                               PsiText(std::get<3>(row)),
                               PsiText(std::get<4>(row)),
                               DepthText(std::get<5>(row)),
                               DepthText(std::get<6>(row)),
                               PsiText(std::get<7>(row)),
                               PsiText(std::get<8>(row)),
                               PsiText(std::get<9>(row))};
    text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
  }
  // Replaces whatever the clipboard held.
  QGuiApplication::clipboard()->setText(text);
}
