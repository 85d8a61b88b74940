/*
 * Declares the custom-resolution row. Its radio button joins a group the caller owns, and its
 * toggled signal is re-emitted as this widget's own.
 */
#pragma once

#include <QString>
#include <QWidget>

class QButtonGroup;
class QDoubleValidator;
class QLineEdit;
class QRadioButton;

// The "Custom Resolution" choice: a radio button, the step field and the
// index unit.
class CustomResolutionWidget : public QWidget {
  Q_OBJECT

 public:
  CustomResolutionWidget(QButtonGroup& group, QString const& unit);

  QString GetResolution() const;
  QRadioButton* GetButton() const { return button; }
  QLineEdit* GetLineEdit() const { return lineEdit; }
  // Passing true greys out the step field, and false makes it editable.
  void DisableInput(bool disable);
  bool ValidInput() const;

 public slots:
  void OnFixedResolutionChnaged(QString const& text);

 signals:
  void InputValid_signal(bool input_ok);
  void toggled(bool checked);

 private:
  QLineEdit* lineEdit = nullptr;
  QRadioButton* button = nullptr;
  QDoubleValidator* validator = nullptr;
};
