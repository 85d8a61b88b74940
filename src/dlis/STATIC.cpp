#include "dlis/STATIC.h"

using DLIS_file::SET_TYPES;

void STATIC::ProcessSTATIC(EFLR const& eflr) {
  if (eflr.GetSetType() == SET_TYPES::PARAMETER) {
    for (ObjectComponentData const& object : eflr.GetComponentVector()) {
      ParameterObject parameter;
      parameter.ParseObjectComponentData(object);
      SetParameter(parameter);
    }
  } else if (eflr.GetSetType() == SET_TYPES::TOOL) {
    for (ObjectComponentData const& object : eflr.GetComponentVector()) {
      ToolObject tool;
      tool.ParseObjectComponentData(object);
      InsertTool(tool);
    }
  }
  // CALIBRATION, EQUIPMENT, PROCESS, COMPUTATION, GROUP, SPLICE, ZONE and the rest: nothing kept.
}
