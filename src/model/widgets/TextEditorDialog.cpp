/*
 * Wraps a designer form with a plain-text editor and a button box. The constructor loads the text,
 * sets the title and size and applies read-only mode, and GetText returns whatever the editor
 * holds when it is called.
 */
#include "model/widgets/TextEditorDialog.h"

#include "model/core/CorevantisWidgets.h"

#include "ui_TextEditorDialog.h"

#include <QPushButton>

TextEditorDialog::TextEditorDialog(QString const& title, QString const& text, bool readOnly, QWidget* parent)
    : QDialog(parent), ui_(new Ui_TextEditorDialog)
{
  ui_->setupUi(this);
  setWindowTitle(title);
  ui_->plainTextEdit->setPlainText(text);
  Corevantis::SetWindowSize(this, 0.6f, 0.6f);
  if (readOnly)
  {
    ui_->plainTextEdit->setReadOnly(true);
    ui_->buttonBox->button(QDialogButtonBox::Save)->setEnabled(false);
  }
}

TextEditorDialog::~TextEditorDialog()
{
  delete ui_;
}

QString TextEditorDialog::GetText() const
{
  return ui_->plainTextEdit->toPlainText();
}
