/*
 * Holds the display name of each component kind, in enum order, with None as an empty string.
 * These names differ in places from the kind names written to well-details JSON files, for example
 * "Safety Valve" here against "DownholeSafetyValve" there.
 */
#include "well/WellComponentType.h"

// A const map built during static initialisation; code running during another file's static
// initialisation may find it still empty, because the order across files is unspecified.
const std::map<WellComponentType, QString> ComponentTypesMap = {
  {WellComponentType::None, QString()},
  {WellComponentType::HUD, QStringLiteral("HUD")},
  {WellComponentType::Plug, QStringLiteral("Plug")},
  {WellComponentType::Fish, QStringLiteral("Fish")},
  {WellComponentType::Restriction, QStringLiteral("Restriction")},
  {WellComponentType::SafetyValve, QStringLiteral("Safety Valve")},
  {WellComponentType::SPM, QStringLiteral("SPM")},
  {WellComponentType::PDHG, QStringLiteral("PDHG")},
  {WellComponentType::Sleeve, QStringLiteral("Sleeve")},
  {WellComponentType::Nipple, QStringLiteral("Nipple")},
  {WellComponentType::ProductionPacker, QStringLiteral("Production Packer")},
  {WellComponentType::Leak, QStringLiteral("Leak")},
  {WellComponentType::Formation, QStringLiteral("Formation")},
  {WellComponentType::Cut, QStringLiteral("Cut")},
  {WellComponentType::ASVPacker, QStringLiteral("ASV Packer")},
  {WellComponentType::Perforation, QStringLiteral("Perforation")},
  {WellComponentType::OpenholePacker, QStringLiteral("Openhole Packer")},
  {WellComponentType::Straddle, QStringLiteral("Straddle")},
  {WellComponentType::CementPlug, QStringLiteral("Cement Plug")},
  {WellComponentType::TubingPunch, QStringLiteral("Tubing Punch")},
};
