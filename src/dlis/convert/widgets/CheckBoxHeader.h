#pragma once

#include <QHeaderView>

class QTableWidget;

// A horizontal table header with a master check box in its first section. A
// press anywhere on the header flips the master state and reports it.
class CheckBoxHeader : public QHeaderView {
  Q_OBJECT

 public:
  CheckBoxHeader(Qt::Orientation orientation, QTableWidget* parent);

  bool isChecked() const { return checked; }
  void setIsChecked(bool value);
  void redrawCheckBox();

 signals:
  void checkBoxClicked(bool state, QTableWidget* parent_table);

 protected:
  void paintSection(QPainter* painter, QRect const& rect, int logicalIndex) const override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool checked = false;
};
