#include "model/core/UndefinedMnem.h"

// The full message lives in a member, so what() stays valid for the exception's lifetime.
UndefinedMnem::UndefinedMnem(std::string const& mnemonic) : message_("Undefined Mnem: " + mnemonic) {}

UndefinedMnem::~UndefinedMnem() = default;

const char* UndefinedMnem::what() const noexcept
{
  return message_.c_str();
}
