#pragma once

#include "DlisWriter.h"

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dlistest {

// Runs f and returns its text, or "!" + the message of the exception it threw.
inline std::string Try(std::function<std::string()> const& f) {
  try {
    return f();
  } catch (std::exception const& e) {
    return std::string("!") + e.what();
  }
}

inline std::string Num(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// Bytes in a heap buffer of exactly their size, so that AddressSanitizer
// reports any read past them.
struct ExactBuffer {
  explicit ExactBuffer(std::string const& s) : bytes(s.begin(), s.end()) {}
  const char* begin() const { return bytes.empty() ? nullptr : bytes.data(); }
  const char* end() const { return begin() == nullptr ? nullptr : bytes.data() + bytes.size(); }
  std::vector<char> bytes;
};

}  // namespace dlistest
