/*
 * Holds the file header parsed from a FILE-HEADER set and gives read access to it.
 */
#pragma once

#include "dlis/EFLR.h"
#include "dlis/FileHeaderObject.h"

// The file-header collection.
class FHLR {
 public:
  void ProcessFHLR(EFLR const& eflr);
  FileHeaderObject const& GetFileHeaderObject() const { return file_header_; }

 private:
  FileHeaderObject file_header_;
};
