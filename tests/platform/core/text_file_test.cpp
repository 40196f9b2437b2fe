// Tests of CStdioFile: the bytes it writes, atomic replacement, and every way it can fail
// without costing the user the file that was there.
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

bool IsCharacterDevice(const char* path) {
  struct stat info {};
  return ::stat(path, &info) == 0 && S_ISCHR(info.st_mode);
}

TEST(CStdioFileTest, WritesGbkWithCrLfAndNothingElse) {
  ScratchFolder folder;
  const std::string path = folder.Path("r.txt");
  CStdioFile file;
  ASSERT_TRUE(file.Open(path));
  file.WriteString("热水计算\n");
  file.WriteString("\t经计算Δt=");  // an open line, continued by the next write
  file.WriteString("33.7\n");
  file.WriteString("°C\tε");
  ASSERT_TRUE(file.Close()) << file.ErrorText();

  EXPECT_EQ(ReadBytes(path),
            "\xC8\xC8\xCB\xAE\xBC\xC6\xCB\xE3\r\n"
            "\t\xBE\xAD\xBC\xC6\xCB\xE3\xA6\xA4t=33.7\r\n"
            "\xA1\xE3"
            "C\t\xA6\xC5");
  EXPECT_EQ(file.ErrorText(), "");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"r.txt"});
}

// The bytes the file gets are the bytes TextFileBytes gives, so that what is compared without a
// file is what a file holds.
TEST(CStdioFileTest, HoldsTheTextFileBytes) {
  const std::string texts[] = {"", "\n", "热水计算\n\t经计算Δt=33.7\n°C\tε", "no end of line"};
  ScratchFolder folder;
  const std::string path = folder.Path("r.txt");
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    CStdioFile file;
    ASSERT_TRUE(file.Open(path));
    file.WriteString(text);
    ASSERT_TRUE(file.Close()) << file.ErrorText();
    const std::optional<std::string> bytes = TextFileBytes(text);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(ReadBytes(path), *bytes);
  }
  EXPECT_EQ(TextFileBytes("Δ\n"), "\xA6\xA4\r\n");
  EXPECT_EQ(TextFileBytes("no GBK: \xF0\x9F\x98\x80"), std::nullopt);
  EXPECT_EQ(TextFileBytes("not UTF-8: \xFF"), std::nullopt);
}

TEST(CStdioFileTest, WritesBytesAsTheyStand) {
  ScratchFolder folder;
  const std::string path = folder.Path("r.txt");
  const std::string gbk = "\xC8\xC8\xCB\xAE\n\xA6\xA4\r\n\xFF";  // not UTF-8, bare LF kept
  CStdioFile file;
  ASSERT_TRUE(file.Open(path));
  file.WriteBytes(gbk);
  file.WriteString("Δ\n");
  ASSERT_TRUE(file.Close()) << file.ErrorText();
  EXPECT_EQ(ReadBytes(path), gbk + "\xA6\xA4\r\n");

  // A failed file stays failed for bytes as for text.
  ASSERT_TRUE(file.Open(path));
  file.WriteString("😀");
  file.WriteBytes("lost");
  EXPECT_FALSE(file.Close());
  EXPECT_EQ(ReadBytes(path), gbk + "\xA6\xA4\r\n");
}

TEST(CStdioFileTest, ReplacesAnExistingFileWholeOnlyWhenClosed) {
  ScratchFolder folder;
  const std::string path = folder.Path("r.txt");
  WriteBytes(path, kEarlier);
  ::chmod(path.c_str(), 0640);

  CStdioFile file;
  ASSERT_TRUE(file.Open(path));
  file.WriteString("new\n");
  EXPECT_EQ(ReadBytes(path), kEarlier) << "the earlier file changed before Close";
  ASSERT_TRUE(file.Close()) << file.ErrorText();

  EXPECT_EQ(ReadBytes(path), "new\r\n");
  EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_write |
                                                             std::filesystem::perms::group_read);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"r.txt"});
}

TEST(CStdioFileTest, AnUnclosedFileLeavesTheEarlierOneAsItWas) {
  ScratchFolder folder;
  const std::string path = folder.Path("r.txt");
  WriteBytes(path, kEarlier);
  {
    CStdioFile destroyed;
    ASSERT_TRUE(destroyed.Open(path));
    destroyed.WriteString("lost\n");
  }
  CStdioFile discarded;
  ASSERT_TRUE(discarded.Open(path));
  discarded.WriteString("lost\n");
  discarded.Discard();
  EXPECT_FALSE(discarded.Close());

  EXPECT_EQ(ReadBytes(path), kEarlier);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"r.txt"});
}

struct OpenFailure {
  const char* name;
  const char* target;  // inside the scratch folder
  void (*prepare)(const ScratchFolder&);
};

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
    const std::vector<std::string> before = folder.Entries();
    const std::string path = folder.Path(c.target);

    CStdioFile file;
    EXPECT_FALSE(file.Open(path));
    file.WriteString("never written\n");
    EXPECT_FALSE(file.Close());

    EXPECT_EQ(file.ErrorText().rfind("不能打开文件“" + path + "”：", 0), 0u) << file.ErrorText();
    EXPECT_EQ(folder.Entries(), before);
    EXPECT_EQ(ReadBytes(folder.Path("r.txt")), kEarlier);
  }
}

TEST(CStdioFileTest, AnUnmappableCharacterFailsTheFileForGood) {
  ScratchFolder folder;
  const std::string path = folder.Path("r.txt");
  WriteBytes(path, kEarlier);

  CStdioFile file;
  ASSERT_TRUE(file.Open(path));
  file.WriteString("fine\n");
  file.WriteString("a😀b\n");
  file.WriteString("fine again\n");
  EXPECT_FALSE(file.Close());

  EXPECT_EQ(file.ErrorText().rfind("不能写入文件“" + path + "”：", 0), 0u) << file.ErrorText();
  EXPECT_EQ(ReadBytes(path), kEarlier);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"r.txt"});
}

TEST(CStdioFileTest, TheFileSizeLimitIsReportedAndKeepsTheEarlierFile) {
  constexpr rlim_t kLimit = 1024;
  // Both a text that stays in the write buffer until the final flush and one that fails at the
  // write itself.
  for (const size_t size : {size_t{4} * kLimit, size_t{128} * kLimit}) {
    SCOPED_TRACE(size);
    ScratchFolder folder;
    const std::string path = folder.Path("r.txt");
    WriteBytes(path, kEarlier);

    const auto writeOverTheLimit = [&] {
      std::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead of killing us
      const rlimit limit{kLimit, kLimit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      CStdioFile file;
      if (!file.Open(path)) std::_Exit(2);
      file.WriteString(std::string(size, 'x'));
      const bool closed = file.Close();
      std::fprintf(stderr, "%s\n", file.ErrorText().c_str());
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

  CStdioFile file;
  ASSERT_TRUE(file.Open(path)) << file.ErrorText();
  file.WriteString("Δt\n");
  ASSERT_TRUE(file.Close()) << file.ErrorText();

  char bytes[64];
  const ssize_t count = ::read(reader, bytes, sizeof bytes);
  ::close(reader);
  EXPECT_EQ(std::string(bytes, count > 0 ? count : 0), "\xA6\xA4t\r\n");
  EXPECT_TRUE(std::filesystem::is_fifo(path));
}

}  // namespace
