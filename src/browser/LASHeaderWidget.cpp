/*
 * Stacks five titled header tables, one per LAS section, in a single scrolling column. Each
 * section is passed by reference straight into its table's constructor, so nothing from the
 * sections is stored by this widget.
 */
#include "browser/LASHeaderWidget.h"

#include "browser/LASHeaderTable.h"
#include "model/core/LASHeaderSection.h"

#include <QVBoxLayout>

LASHeaderWidget::LASHeaderWidget(QWidget* parent, LASHeaderSection const& version,
                                 LASHeaderSection const& wellInformation, LASHeaderSection const& curveInformation,
                                 LASHeaderSection const& parameters, LASHeaderSection const& other)
  : QScrollArea(parent)
{
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setLineWidth(1);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Resizable content follows the viewport's width, so the vertical scroll bar appears only once
  // the tables together are taller than the view.
  setWidgetResizable(true);
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  // Zero margins keep the tables flush with the scroll area's frame.
  layout->setContentsMargins(0, 0, 0, 0);
  // The order here is the order shown: version, well, curves, parameters, other.
  layout->addWidget(new LASHeaderTable(QStringLiteral("Version"), version));
  layout->addWidget(new LASHeaderTable(QStringLiteral("Well Information"), wellInformation));
  layout->addWidget(new LASHeaderTable(QStringLiteral("Curve Information"), curveInformation));
  layout->addWidget(new LASHeaderTable(QStringLiteral("Parameters"), parameters));
  layout->addWidget(new LASHeaderTable(QStringLiteral("Other"), other));
  setWidget(content);
}
