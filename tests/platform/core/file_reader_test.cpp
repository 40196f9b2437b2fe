// Tests of ReadWholeFile and OpenForReading on every platform: a file's bytes whole by any name,
// and every other kind of name refused, saying why.
#include "platform/core/file_reader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <optional>
#include <string>

#include "tests/support/scratch_folder.h"
#include "tests/support/system_facts.h"

namespace {

// The length is given because a string built from the bare literal would stop at the NUL. The CR
// LF shows up any line end translation, and 0xFF, which is never valid in UTF-8, shows up any
// decoding.
const std::string kBytes = std::string("热水\r\n\0\xFF end", 13);

TEST(ReadWholeFile, GivesTheBytesOfAFileByAnyName) {
  ScratchFolder folder;
  for (const char* name : {"plain.txt", "热水计算书.txt", "with space.txt", "𠮷野家.txt"}) {
    SCOPED_TRACE(name);
    WriteBytes(folder.Path(name), kBytes);
    const FileReadResult read = ReadWholeFile(folder.Path(name));
    EXPECT_EQ(read.error, FileReadError::None) << read.reason;
    EXPECT_EQ(read.bytes, kBytes);
  }
  WriteBytes(folder.Path("empty.txt"), "");
  EXPECT_EQ(ReadWholeFile(folder.Path("empty.txt")).error, FileReadError::None);
}

TEST(ReadWholeFile, RefusesWhatIsNotAWholeRegularFile) {
  ScratchFolder folder;
  WriteBytes(folder.Path("r.txt"), kBytes);
  EXPECT_EQ(ReadWholeFile(folder.Path("")).error, FileReadError::IsFolder);
  EXPECT_EQ(ReadWholeFile(NullDevice()).error, FileReadError::NotRegular);
  EXPECT_EQ(ReadWholeFile(folder.Path("r.txt"), kBytes.size() - 1).error, FileReadError::TooLarge);
  EXPECT_EQ(ReadWholeFile(folder.Path("r.txt"), kBytes.size()).bytes, kBytes);
  const FileReadResult missing = ReadWholeFile(folder.Path("missing/r.txt"));
  EXPECT_EQ(missing.error, FileReadError::SystemError);
  EXPECT_EQ(missing.reason, MissingFolderReason());
  EXPECT_EQ(missing.bytes, "");
}

// The limit holds for what the read gives, not only for the size measured before it: a file that
// grows meanwhile, or one that says it is empty as /proc's files do, is held to it as well.
TEST(ReadWholeFile, HoldsAFileLargerThanItsSizeToTheLimit) {
  const std::optional<std::string> path = FileLargerThanItsSize();
  if (!path) GTEST_SKIP() << "the system has no file larger than its size";
  const FileReadResult whole = ReadWholeFile(*path);
  ASSERT_EQ(whole.error, FileReadError::None) << whole.reason;
  ASSERT_FALSE(whole.bytes.empty());
  EXPECT_EQ(ReadWholeFile(*path, whole.bytes.size()).bytes, whole.bytes);
  const FileReadResult over = ReadWholeFile(*path, whole.bytes.size() - 1);
  EXPECT_EQ(over.error, FileReadError::TooLarge);
  EXPECT_EQ(over.bytes, "");
}

TEST(OpenForReading, GivesADescriptorOrTheReason) {
  ScratchFolder folder;
  WriteBytes(folder.Path("表.csv"), kBytes);
  std::string reason;
  const int fd = OpenForReading(folder.Path("表.csv"), reason);
  ASSERT_GE(fd, 0) << reason;
  // The buffer is larger than the file, so the count returned by read also shows that no extra
  // bytes follow.
  char bytes[64] = {};
  EXPECT_EQ(::read(fd, bytes, sizeof bytes), static_cast<int>(kBytes.size()));
  EXPECT_EQ(std::string(bytes, kBytes.size()), kBytes);  // no line end translated
  ::close(fd);
  // A missing folder gives -1 and fills in the reason, the same one that ReadWholeFile reports.
  EXPECT_EQ(OpenForReading(folder.Path("missing/t.csv"), reason), -1);
  EXPECT_EQ(reason, MissingFolderReason());
}

}  // namespace
