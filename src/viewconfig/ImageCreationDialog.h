#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

#include <map>
#include <utility>

class DataFacade;
class Ui_ImageCreationDialog;

// Chooses what a new image track shows: a log pass, one of its array channels
// and a colour scale. It reads no project data and applies nothing; the caller
// reads the choice after OK.
class ImageCreationDialog : public QDialog
{
  Q_OBJECT

public:
  // Display text of a log pass -> (pass hash, array mnemonics of the pass).
  using InputMap = std::map<QString, std::pair<QString, QList<QString>>>;

  ImageCreationDialog(InputMap input, QWidget* parent);
  ~ImageCreationDialog() override;

  // (pass hash, array mnemonic); two empty texts when nothing was offered.
  std::pair<QString, QString> GetSelectedArrayMnem() const;
  QString GetColorScaleName() const;

public slots:
  void CurrentLogPassChanged(QString const& text);

private:
  Ui_ImageCreationDialog* ui_;
  InputMap input_;
};

// The dialog's input for a survey: every depth log pass with at least one array
// channel under its file name (a later pass of the same file name replaces an
// earlier one).
ImageCreationDialog::InputMap BuildImageCreationInput(DataFacade const& facade, int surveyKey);

// Runs the dialog on the survey's passes and, on OK with a choice, creates the
// image track "New ImageView" (made unique) through the facade. Returns the
// name given, or an empty text when nothing was created.
QString CreateImageDataViewFromDialog(DataFacade& facade, int surveyKey, QWidget* parent = nullptr);
