/*
 * Hands out the one data container, announcing every non-silent write access by a signal before
 * returning it.
 */
#include "model/DataContainerWrapper.h"

DataContainerWrapper::DataContainerWrapper() : QObject(nullptr) {}

DataContainerWrapper::~DataContainerWrapper() = default;

DataContainer& DataContainerWrapper::GetWriteAccess(bool silent)
{
  if (!silent)
    emit DataContainerWriteAccessRequested_Signal();
  return container_;
}
