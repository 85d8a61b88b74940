#pragma once

#include <cstdint>

namespace DLIS_file {

// Set-type numbers of the explicitly formatted records (public RP 66 sets and
// the private "440-" sets). 8 is not used.
enum class SET_TYPES : uint8_t {
  FILE_HEADER = 0,
  ORIGIN = 1,
  SLB_440_FILE = 2,
  PARAMETER = 3,
  EQUIPMENT = 4,
  TOOL = 5,
  CALIBRATION = 6,
  CALIBRATION_COEFFICIENT = 7,
  SLB_440_CALIBRATION_COEFFICIENT = 9,
  PROCESS = 10,
  CHANNEL = 11,
  FRAME = 12,
  SLB_440_OP_TOOL = 13,
  SLB_440_LIS_INPUT = 14,
  SLB_440_CHANNEL = 15,
  SLB_440_PASS = 16,
  SLB_440_HZVERSIONINFO = 17,
  SLB_440_PRESENTATION_DESCRIPTION = 18,
  SLB_440_OP_CHANNEL = 19,
  SLB_440_OP_PVT = 20,
  SLB_440_PARAMETER = 21,
  SLB_440_ZONE = 22,
  SLB_440_GROUP = 23,
  AXIS = 24,
  OTHER = 25,
  PATH = 26,
  WELL_REFERENCE = 27,
};

}  // namespace DLIS_file
