#pragma once

#include "dlis/EFLRComponents.h"

#include <string>

// The object of a FILE-HEADER set (no name kept).
class FileHeaderObject {
 public:
  void ParseObjectComponentData(ObjectComponentData const& object);

  std::string SEQUENCE_NUMBER;
  std::string ID;
};
