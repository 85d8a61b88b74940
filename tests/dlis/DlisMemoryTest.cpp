// Small crafted files must not make the reader allocate far more than their
// size. Each file is read in a child process whose peak resident memory is
// measured (and, without AddressSanitizer, whose address space is capped).
#include "DlisFileMaker.h"
#include "DlisWriter.h"
#include "ValueTestUtil.h"
#include "dlis/DLIS_File.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

using namespace dlistest;

namespace {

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

constexpr long kCeilingMegabytes = 256;

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
  }
  return 0;
}

long VirtualBytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmSize:") {
      long kb = 0;
      status >> kb;
      return kb * 1024;
    }
  }
  return 0;
}

struct ChildResult {
  std::string text;   // "opened", or "!" + the exception's text
  long extra_kb = 0;  // peak resident memory above the parent's at the fork
  bool exited = false;
};

// Runs f in a child process; its text comes back through a pipe.
ChildResult InChild(std::function<std::string()> const& f) {
  ChildResult result;
  int fds[2];
  if (pipe(fds) != 0) return result;
  const long parent_kb = ResidentKilobytes();
  const long parent_vm = VirtualBytes();
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    if (!kAddressSanitizer) {
      rlimit limit{};
      limit.rlim_cur = limit.rlim_max = rlim_t(parent_vm) + rlim_t(kCeilingMegabytes) * 4 * 1024 * 1024;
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

TEST(DlisMemory, CraftedFilesStayNearTheirSize) {
  QTemporaryDir dir;
  int count = 0;
  auto write = [&](FileBuilder& builder) {
    return WriteFile(dir.filePath(QString("m%1.dlis").arg(++count)).toStdString(), builder.Finish());
  };

  // A template of 2,000 attributes over 2,000 objects that give none of their own.
  std::string many = SetComponent("ZONE");
  for (int i = 0; i < 2000; ++i) many += AttributeComponent("A" + std::to_string(i));
  for (int i = 0; i < 2000; ++i) many += ObjectComponent(0, 0, "Z" + std::to_string(i));
  FileBuilder templates(16384);
  templates.AddRecord(true, 5, many);

  // A frame that lists one channel 20,000 times.
  const std::vector<ChannelSpec> one = {{"X"}};
  std::vector<ChannelSpec> repeated(20000, ChannelSpec("X"));
  FileBuilder listing(16384);
  listing.AddRecord(true, 3, ChannelSet(one)).AddRecord(true, 4, FrameSet("F", repeated));

  // A channel filed again, after frame data, with DIMENSION 65535 x 65535.
  const std::vector<ChannelSpec> small = {{"I"}, {"X"}};
  FileBuilder redefined;
  redefined.AddRecord(true, 3, ChannelSet(small)).AddRecord(true, 4, FrameSet("F", small));
  redefined.AddRecord(false, 0, FrameData("F", 1, Fsingls({1, 10})));
  redefined.AddRecord(true, 3, ChannelSet({{"X", 2, {65535, 65535}}}));
  redefined.AddRecord(false, 0, FrameData("F", 2, Fsingls({2, 20})));

  struct Row {
    const char* name;
    std::string path;
    std::function<std::string(DLIS_File&)> use;
    std::string text;  // what the child reports: "opened" or a message fragment
  };
  const std::vector<Row> rows = {
      {"template copies", write(templates), [](DLIS_File&) { return std::string("opened"); },
       "!ZONE set at offset 84: its objects hold more attributes"},
      {"one channel listed 20,000 times", write(listing),
       [](DLIS_File& file) {
         file.ReadData({{"F", file.GetChannelOBNAMEs("F")}});
         return std::string("opened ") + std::to_string(file.GetLogData().at("F").size());
       },
       "opened 20000"},
      {"channel redefined after frame data", write(redefined),
       [](DLIS_File& file) {
         file.ReadData({{"F", file.GetChannelOBNAMEs("F")}});
         return std::to_string(file.GetLogData().at("F")[1].size()) + " " +
                Try([&] { return std::to_string(file.GenerateChannelNames("F").size()); });
       },
       "2 !Channel 0&0&X has more values per row than the DLIS file has bytes"},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    const ChildResult result = InChild([&] {
      DLIS_File file(row.path);
      return row.use(file);
    });
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.text.rfind(row.text, 0), 0u) << result.text;
    EXPECT_LT(result.extra_kb, kCeilingMegabytes * 1024);
  }
}

}  // namespace
