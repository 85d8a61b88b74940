/*
 * Owns one of each well list, the current log pass pointer and the survey data, and builds column
 * windows over them.
 */
#pragma once

#include "display/column/ColumnWindow.h"
#include "model/DepthLogPass.h"
#include "survey/DirectionalSurveyData.h"
#include "well/DepthMarker.h"
#include "well/PipeStringData.h"
#include "well/WellComponent.h"
#include "well/Zone.h"
#include "well/ZoneTrack.h"

#include <memory>

// The well data a column window keeps references to; it outlives the window.
struct WellData
{
  QList<Zone> perforations;
  QList<ZoneTrack> zoneTracks;
  QList<DepthMarker> markersA;
  QList<DepthMarker> markersB;
  PipeStringData pipeStrings;
  QList<WellComponent> components;
  QList<Zone> interpretationZones;
  std::weak_ptr<DepthLogPass const> currentLogPass;
  DirectionalSurveyData surveyData;

  // Each call passes the same members in the constructor's order, so several windows can be built
  // over one set of data; the weak pointer keeps no log pass alive.
  std::unique_ptr<ColumnWindow> MakeColumnWindow(int surveyKey = 0)
  {
    return std::make_unique<ColumnWindow>(surveyKey, perforations, zoneTracks, markersA, markersB, pipeStrings,
                                          components, interpretationZones, currentLogPass, surveyData);
  }
};
