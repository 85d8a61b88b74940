#pragma once

#include "dlis/DLIS_map.h"
#include "dlis/EFLR.h"
#include "dlis/ParameterObject.h"
#include "dlis/ToolObject.h"

#include <map>
#include <string>

// Parameters (by whole name) and tools (by identifier) of STATIC records.
class STATIC {
 public:
  // PARAMETER and TOOL sets are filed; every other static set is passed over.
  void ProcessSTATIC(EFLR const& eflr);
  void SetParameter(ParameterObject const& parameter) { parameters_[parameter.name] = parameter; }
  void InsertTool(ToolObject const& tool) { tools_[tool.name.identifier] = tool; }
  ParameterObject const& GetParameter(DLIS_Types::OBNAME const& name) const { return parameters_.at(name); }
  int GetParameterCount(DLIS_Types::OBNAME const& name) const { return parameters_.count(name) ? 1 : 0; }
  std::map<std::string, ToolObject> const& GetTools() const { return tools_; }

 private:
  DLIS_map<DLIS_Types::OBNAME, ParameterObject> parameters_;
  std::map<std::string, ToolObject> tools_;
};
