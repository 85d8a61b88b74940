/*
 * Hosts a ChannelsScaleWidget that edits copies of a view's curve scales. Apply takes the widget's
 * records, gives them to the view and redraws it; OK does the same and then accepts. The widget's
 * InputChange signal enables or disables OK and Apply together, so neither can hand back invalid
 * input.
 */
#include "viewconfig/BaseScaleDialog.h"

#include "display/column/CombinedDataViewWidget.h"
#include "display/views/ScaleItemParameters.h"
#include "viewconfig/ChannelsScaleWidget.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

BaseScaleDialog::BaseScaleDialog(QWidget* parent, CombinedDataViewWidget* view)
  : QDialog(parent),
    editor_(new ChannelsScaleWidget(parent, view)),
    view_(view),
    button_box_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply))
{
  setWindowTitle(QStringLiteral("Scales Dialog"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(editor_);
  layout->addWidget(button_box_);
  resize(400, 300);
  connect(button_box_, &QDialogButtonBox::accepted, this, &BaseScaleDialog::OnAccept);
  connect(button_box_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(button_box_->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &BaseScaleDialog::OnApply);
  connect(editor_, &ChannelsScaleWidget::InputChange, this, &BaseScaleDialog::OnInputChanged);
}

void BaseScaleDialog::OnApply()
{
  // editor_ is a QPointer, so it reads null once the editor has been deleted.
  if (!editor_)
    return;
  std::vector<std::shared_ptr<ScaleItemParameters>> const scales = editor_->GetScaleVector();
  // An empty vector leaves the view's scales as they are, but the view is still redrawn.
  if (!scales.empty())
    view_->SetScales(scales);
  view_->ForceRedraw();
}

void BaseScaleDialog::OnAccept()
{
  // Runs the same path as Apply before closing.
  OnApply();
  accept();
}

void BaseScaleDialog::OnInputChanged(bool input_valid)
{
  button_box_->button(QDialogButtonBox::Ok)->setEnabled(input_valid);
  button_box_->button(QDialogButtonBox::Apply)->setEnabled(input_valid);
}
