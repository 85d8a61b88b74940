#pragma once

#include <QString>

#include <cstdint>
#include <map>

// Kind of a downhole well component. The numbers are stored wherever a
// component is saved, so they never change; 0 means no kind.
enum class WellComponentType : std::int32_t
{
  None = 0,
  HUD = 1,
  Plug = 2,
  Fish = 3,
  Restriction = 4,
  SafetyValve = 5,
  SPM = 6,
  PDHG = 7,
  Sleeve = 8,
  Nipple = 9,
  ProductionPacker = 10,
  Leak = 11,
  Formation = 12,
  Cut = 13,
  ASVPacker = 14,
  Perforation = 15,
  OpenholePacker = 16,
  Straddle = 17,
  CementPlug = 18,
  TubingPunch = 19,
};

// Display name of every component kind, in ascending order of the kind's value.
// Filled during static initialisation and only read afterwards.
extern const std::map<WellComponentType, QString> ComponentTypesMap;
