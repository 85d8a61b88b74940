#pragma once

#include <exception>
#include <string>

// Thrown when a header section holds no row with the mnemonic looked for.
// Its text is "Undefined Mnem: " followed by that mnemonic.
class UndefinedMnem : public std::exception
{
public:
  explicit UndefinedMnem(std::string const& mnemonic);
  ~UndefinedMnem() override;

  const char* what() const noexcept override;

private:
  std::string message_;
};
