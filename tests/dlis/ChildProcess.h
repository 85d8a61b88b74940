#pragma once

#include "ValueTestUtil.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

// Runs reading code in a forked child under an address-space ceiling, so that
// what it reserves, not only what it touches, is bounded.
namespace dlistest {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// A field of /proc/self/status, in kilobytes.
inline long StatusKilobytes(std::string const& field) {
  std::ifstream status("/proc/self/status");
  for (std::string key; status >> key;) {
    if (key == field) {
      long kb = 0;
      status >> kb;
      return kb;
    }
  }
  return 0;
}

struct ChildResult {
  std::string text;   // f's text, or "!" + the exception's text
  long extra_kb = 0;  // peak resident memory above the parent's at the fork
  bool exited = false;
};

// Runs f in a child process whose address space may grow by ceiling_bytes
// beyond the parent's (no ceiling under AddressSanitizer, which reserves far
// more); its text comes back through a pipe.
inline ChildResult InChild(std::function<std::string()> const& f, long ceiling_bytes) {
  ChildResult result;
  int fds[2];
  if (pipe(fds) != 0) return result;
  const long parent_kb = StatusKilobytes("VmRSS:");
  const long parent_vm = StatusKilobytes("VmSize:") * 1024;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    if (!kAddressSanitizer) {
      rlimit limit{};
      limit.rlim_cur = limit.rlim_max = rlim_t(parent_vm) + rlim_t(ceiling_bytes);
      setrlimit(RLIMIT_AS, &limit);
    }
    const std::string text = Try(f);
    const ssize_t written = write(fds[1], text.data(), text.size());
    (void)written;
    close(fds[1]);
    _exit(0);
  }
  close(fds[1]);
  char buffer[4096];
  ssize_t n = 0;
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) result.text.append(buffer, std::size_t(n));
  close(fds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  result.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  result.extra_kb = usage.ru_maxrss - parent_kb;
  return result;
}

}  // namespace dlistest
