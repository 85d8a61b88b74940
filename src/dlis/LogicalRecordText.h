#pragma once

#include <string>
#include <vector>

// Plain text forms of the explicitly formatted records, for listing them.

struct AttributeComponentData_Text {
  std::string label;
  std::string representation_code;
  std::string units;
  std::vector<std::string> values;
};

struct ObjectComponentData_Text {
  std::string name;
  std::vector<AttributeComponentData_Text> attributes;
};

struct LogicalRecordData_Text {
  std::string set_type;
  std::string set_name;
  std::vector<ObjectComponentData_Text> objects;
};
