#pragma once

#include <QDialog>
#include <QString>

class Ui_TextEditorDialog;

// A modal plain-text editor with Save and Cancel, sized to 0.6 of the
// available screen in each direction. Read-only, the editor takes no input and
// Save is disabled, so only Cancel or closing the window ends it.
class TextEditorDialog : public QDialog
{
  Q_OBJECT

public:
  TextEditorDialog(QString const& title, QString const& text, bool readOnly, QWidget* parent);
  ~TextEditorDialog() override;

  QString GetText() const;

private:
  Ui_TextEditorDialog* ui_;
};
