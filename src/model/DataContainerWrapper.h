#pragma once

#include "model/DataContainer.h"

#include <QObject>

// The one gate to the data container. Write access announces itself by a
// signal unless the caller asks for silence; the main window marks the project
// as modified on it.
class DataContainerWrapper : public QObject
{
  Q_OBJECT

public:
  DataContainerWrapper();
  ~DataContainerWrapper() override;

  DataContainer const& GetReadAccess() const { return container_; }
  // Emits DataContainerWriteAccessRequested_Signal first unless silent.
  DataContainer& GetWriteAccess(bool silent);

signals:
  void DataContainerWriteAccessRequested_Signal();

private:
  DataContainer container_;
};
