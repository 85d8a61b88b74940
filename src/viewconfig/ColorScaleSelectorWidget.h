#pragma once

#include <QString>
#include <QWidget>

class QComboBox;

// A strip that previews a colour scale from its low end on the left to just
// below its high end on the right.
class ScaleDrawingArea : public QWidget
{
public:
  explicit ScaleDrawingArea(QString const& name);

  void SetScaleName(QString const& name);
  QString const& GetScaleName() const { return name_; }
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QString name_;
};

// The colour-scale names in a combo box above a preview of the chosen one.
class ColorScaleSelectorWidget : public QWidget
{
public:
  // An unknown name leaves the first name selected.
  explicit ColorScaleSelectorWidget(QString const& name);

  QString GetColorScaleName() const;
  void UpdateScaleImage(QString const& name);

  QComboBox* GetComboBox() const { return combo_; }
  ScaleDrawingArea* GetDrawingArea() const { return preview_; }

private:
  QComboBox* combo_;
  ScaleDrawingArea* preview_;
};
