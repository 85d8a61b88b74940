#pragma once

#include "dlis/DLIS_Types.h"
#include "dlis/DLIS_Value.h"
#include "dlis/SetTypes.h"

#include <string>
#include <vector>

class QDebug;

// The decoded set component of an explicitly formatted record.
struct SetData {
  DLIS_file::SET_TYPES set_type = DLIS_file::SET_TYPES::OTHER;
  std::string type;
  std::string name;
};

// One attribute of a template or an object. value refers into the byte copy of
// the EFLR it was read from and is meaningful only while that EFLR lives.
struct AttributeComponentData {
  std::string label;
  std::string units;
  DLIS_Value value;
  std::string value_text;
};

// One object: its name and its attributes in record order.
struct ObjectComponentData {
  DLIS_Types::OBNAME name;
  std::vector<AttributeComponentData> attributes;
};

QDebug operator<<(QDebug debug, AttributeComponentData const& attribute);
QDebug operator<<(QDebug debug, ObjectComponentData const& object);
