/*
 * Checks that the set is a FILE-HEADER set, throwing otherwise, and parses only its first object,
 * if there is one.
 */
#include "dlis/FHLR.h"

#include <stdexcept>

void FHLR::ProcessFHLR(EFLR const& eflr) {
  if (eflr.GetSetType() != DLIS_file::SET_TYPES::FILE_HEADER)
    throw std::invalid_argument("Incorrect SetType in FLHR Logical Record");
  if (!eflr.GetComponentVector().empty()) file_header_.ParseObjectComponentData(eflr.GetComponentVector().front());
}
