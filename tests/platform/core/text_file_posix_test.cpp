// Tests of CStdioFile on POSIX: the properties a replaced file keeps, and the targets only POSIX
// has (modes, the file-size limit, devices, FIFOs).
#include "platform/core/text_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace {
const std::string kEarlier = "the earlier file\r\nwith two lines\r\n";

// A path that cannot be examined counts as no device. The tests ask this after writing, to see
// that the device node was not swapped for a regular file.
bool IsCharacterDevice(const char* path) {
  struct stat info {};
  return ::stat(path, &info) == 0 && S_ISCHR(info.st_mode);
}

TEST(CStdioFileTest, ReplacesAnExistingFileWholeOnlyWhenClosed) {
  ScratchFolder folder;
  const std::string path = folder.Path("r.txt");
  WriteBytes(path, kEarlier);
  ::chmod(path.c_str(), 0640);

  CStdioFile file;
  ASSERT_TRUE(file.Open(path));
  file.WriteString("new\n");
  // Read while the file is still open for writing: the new text must not show under the name
  // before Close.
  EXPECT_EQ(ReadBytes(path), kEarlier) << "the earlier file changed before Close";
  ASSERT_TRUE(file.Close()) << file.ErrorText();

  EXPECT_EQ(ReadBytes(path), "new\r\n");
  // These three bits are the 0640 set above. The new file must take over the earlier one's mode
  // rather than get a default one.
  EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_write |
                                                             std::filesystem::perms::group_read);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"r.txt"});
}

// The prepare step is a plain function pointer, so the lambdas in the table cannot capture
// anything and get the folder as an argument.
struct OpenFailure {
  const char* name;
  const char* target;  // inside the scratch folder
  void (*prepare)(const ScratchFolder&);
};

// r.txt exists before prepare runs. That is why the last case needs no preparation: it uses the
// file r.txt as if it were a folder.
const OpenFailure kOpenFailures[] = {
    {"read-only file", "r.txt",
     [](const ScratchFolder& f) { ::chmod(f.Path("r.txt").c_str(), 0444); }},
    {"folder as target", "sub",
     [](const ScratchFolder& f) { ::mkdir(f.Path("sub").c_str(), 0755); }},
    {"missing folder", "missing/r.txt", [](const ScratchFolder&) {}},
    {"path through a file", "r.txt/x.txt", [](const ScratchFolder&) {}},
};

TEST(CStdioFileTest, AnUnopenableTargetFailsAndTouchesNothing) {
  for (const OpenFailure& c : kOpenFailures) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    WriteBytes(folder.Path("r.txt"), kEarlier);
    c.prepare(folder);
    // Listed after prepare, so that the folder "sub" made by one case is not taken for something
    // Open left behind.
    const std::vector<std::string> before = folder.Entries();
    const std::string path = folder.Path(c.target);

    CStdioFile file;
    EXPECT_FALSE(file.Open(path));
    // Writing after a failed Open must do no harm, and Close must still report the failure.
    file.WriteString("never written\n");
    EXPECT_FALSE(file.Close());

    // rfind with position 0 matches only at the start, so this compares the message up to the
    // colon. The system's reason after it differs from case to case and is not checked.
    EXPECT_EQ(file.ErrorText().rfind("不能打开文件“" + path + "”：", 0), 0u) << file.ErrorText();
    EXPECT_EQ(folder.Entries(), before);
    EXPECT_EQ(ReadBytes(folder.Path("r.txt")), kEarlier);
  }
}

TEST(CStdioFileTest, TheFileSizeLimitIsReportedAndKeepsTheEarlierFile) {
  constexpr rlim_t kLimit = 1024;
  // Both a text that stays in the write buffer until the final flush and one that fails at the
  // write itself.
  for (const size_t size : {size_t{4} * kLimit, size_t{128} * kLimit}) {
    // The two sizes are 4096 and 131072 bytes, both above the limit of 1024.
    SCOPED_TRACE(size);
    ScratchFolder folder;
    const std::string path = folder.Path("r.txt");
    WriteBytes(path, kEarlier);

    // Runs in the child process of EXPECT_EXIT, because the limit and the ignored signal hold for
    // a whole process and would affect later tests. Exit code 2 means that Open failed, 1 that
    // Close wrongly succeeded, and 0 the expected failure.
    const auto writeOverTheLimit = [&] {
      std::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead of killing us
      const rlimit limit{kLimit, kLimit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      CStdioFile file;
      if (!file.Open(path)) std::_Exit(2);
      file.WriteString(std::string(size, 'x'));
      const bool closed = file.Close();
      // EXPECT_EXIT matches its pattern against the child's stderr, so this is how the error text
      // gets to the parent.
      std::fprintf(stderr, "%s\n", file.ErrorText().c_str());
      // std::_Exit runs no destructors, so the clean folder the parent checks for must be the work
      // of the failed Close, not of the destructor of file.
      std::_Exit(closed ? 1 : 0);
    };
    EXPECT_EXIT(writeOverTheLimit(), testing::ExitedWithCode(0),
                "不能写入文件“" + path + "”：File too large");

    EXPECT_EQ(ReadBytes(path), kEarlier);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"r.txt"});
  }
}

TEST(CStdioFileTest, ADeviceIsWrittenInPlaceAndItsFailureReported) {
  CStdioFile full;
  // Opening /dev/full succeeds and each write to it fails for lack of space, so the error can only
  // show after Open.
  ASSERT_TRUE(full.Open("/dev/full")) << full.ErrorText();
  full.WriteString("热水计算\n");
  EXPECT_FALSE(full.Close());
  EXPECT_EQ(full.ErrorText(), "不能写入文件“/dev/full”：No space left on device");
  EXPECT_TRUE(IsCharacterDevice("/dev/full")) << "/dev/full was replaced";

  CStdioFile null;
  ASSERT_TRUE(null.Open("/dev/null")) << null.ErrorText();
  null.WriteString("热水计算\n");
  EXPECT_TRUE(null.Close()) << null.ErrorText();
  EXPECT_TRUE(IsCharacterDevice("/dev/null")) << "/dev/null was replaced";
}

TEST(CStdioFileTest, APipeIsWrittenInPlace) {
  ScratchFolder folder;
  const std::string path = folder.Path("pipe");
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  // A reader that does not wait for a writer, so that a writer replacing the pipe shows as an
  // empty read instead of a hang.
  const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);

  // The reader must be open by now: opening a FIFO for writing alone waits until there is one.
  CStdioFile file;
  ASSERT_TRUE(file.Open(path)) << file.ErrorText();
  file.WriteString("Δt\n");
  ASSERT_TRUE(file.Close()) << file.ErrorText();

  char bytes[64];
  // The bytes stay in the pipe after the writer closes because the reader still holds it open.
  const ssize_t count = ::read(reader, bytes, sizeof bytes);
  ::close(reader);
  // Δ becomes A6 A4 and the line feed CR LF, five bytes in all. An end of file (0) or an error
  // (-1) counts as an empty string, which fails the comparison.
  EXPECT_EQ(std::string(bytes, count > 0 ? count : 0), "\xA6\xA4t\r\n");
  EXPECT_TRUE(std::filesystem::is_fifo(path));
}

}  // namespace
