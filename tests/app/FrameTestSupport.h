#pragma once

#include "app/CorevantisFrame.h"
#include "model/core/CoreTestSupport.h"
#include "model/core/SettingsSingleton.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

namespace cxtest {

// Answers the modal dialogs that appear, one step per new modal widget, in
// order. Steps left over when the script goes are reported by Remaining().
class ModalScript : public QObject
{
public:
  using Step = std::function<void(QWidget*)>;

  ModalScript()
  {
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start(10);
  }

  ModalScript& Then(Step step)
  {
    steps_.push_back(std::move(step));
    return *this;
  }

  std::size_t Remaining() const { return steps_.size(); }

private:
  void Poll()
  {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == last_ || steps_.empty() || !modal->isVisible())
      return;
    last_ = modal;
    Step step = std::move(steps_.front());
    steps_.pop_front();
    step(modal);
  }

  QTimer timer_;
  QPointer<QWidget> last_;
  std::deque<Step> steps_;
};

// Step: answer a text question with `text` (empty: cancel when `cancel`).
inline ModalScript::Step AnswerText(QString const& text, bool cancel = false)
{
  return [text, cancel](QWidget* widget) {
    auto* dialog = qobject_cast<QInputDialog*>(widget);
    ASSERT_NE(dialog, nullptr) << widget->metaObject()->className();
    if (cancel)
    {
      dialog->reject();
      return;
    }
    dialog->setTextValue(text);
    dialog->accept();
  };
}

// Step: pick the given files of one folder in Qt's own file dialog; no files
// cancels it.
inline ModalScript::Step PickFiles(QString const& folder, QStringList const& names)
{
  return [folder, names](QWidget* widget) {
    auto* dialog = qobject_cast<QFileDialog*>(widget);
    ASSERT_NE(dialog, nullptr) << widget->metaObject()->className();
    if (names.isEmpty())
    {
      dialog->reject();
      return;
    }
    dialog->setDirectory(folder);
    QString typed;
    if (names.size() == 1)
      typed = names.first();
    else
      for (QString const& name : names)
        typed += QLatin1Char('"') + name + QStringLiteral("\" ");
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
    static_cast<QDialog*>(dialog)->accept();
  };
}

// What a message box showed.
struct ShownBox
{
  QString title;
  QString text;
  bool hasParent = false;
};

// Step: note the box and press `button` (the default button when NoButton).
inline ModalScript::Step CloseBox(ShownBox* shown, QMessageBox::StandardButton button = QMessageBox::NoButton)
{
  return [shown, button](QWidget* widget) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    ASSERT_NE(box, nullptr) << widget->metaObject()->className();
    if (shown != nullptr)
      *shown = ShownBox{box->windowTitle(), box->text(), box->parentWidget() != nullptr};
    if (button != QMessageBox::NoButton && box->button(button) != nullptr)
      box->button(button)->click();
    else
      box->accept();
  };
}

// Step: note the box and press its button of that text.
inline ModalScript::Step Press(QString const& button, ShownBox* shown)
{
  return [button, shown](QWidget* widget) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    ASSERT_NE(box, nullptr) << widget->metaObject()->className();
    *shown = ShownBox{box->windowTitle(), box->text(), box->parentWidget() != nullptr};
    for (QAbstractButton* b : box->buttons())
      if (b->text() == button)
      {
        b->click();
        return;
      }
    ADD_FAILURE() << "no button " << button.toStdString() << " in: " << box->text().toStdString();
    box->reject();
  };
}

// A fresh main window on default settings, without network access at start.
class FrameTest : public DefaultSettingsTest
{
protected:
  void SetUp() override
  {
    DefaultSettingsTest::SetUp();
    SettingsSingleton::Instance()->SetAutomaticCheckForUpdates(false);
    SettingsSingleton::Instance()->SetIsMaximized(false);
    RestartFrame();
  }

  // Closes the main window and shows a fresh one, as a restart of the program would.
  void RestartFrame()
  {
    frame_.reset();
    frame_ = std::make_unique<CorevantisFrame>();
    frame_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame_.get()));
  }

  void TearDown() override
  {
    frame_.reset();
    DefaultSettingsTest::TearDown();
  }

  QAction* Action(QString const& text) const
  {
    for (QAction* action : frame_->findChildren<QAction*>())
      if (action->text() == text)
        return action;
    ADD_FAILURE() << "no action " << text.toStdString();
    return nullptr;
  }

  template <typename T>
  T* Child(QString const& name) const
  {
    return frame_->findChild<T*>(name);
  }

  std::unique_ptr<CorevantisFrame> frame_;
};

}  // namespace cxtest
