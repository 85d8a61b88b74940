// libFuzzer entry point over the record walk: parse, decode and list every
// record of the input. Built only with compilers that support -fsanitize=fuzzer.
#include "DlisWalk.h"
#include "DlisWriter.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("dlis-fuzz-" + std::to_string(getpid()) + ".dlis")).string();
  dlistest::WriteFile(path, std::string(reinterpret_cast<const char*>(data), size));
  try {
    dlistest::WalkDecodeAndList(path);
  } catch (std::exception const&) {
  }
  return 0;
}
