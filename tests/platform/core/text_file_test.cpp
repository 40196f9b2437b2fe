// Tests of CStdioFile on every platform: the bytes it writes, and an earlier file kept whole
// until the new one is complete.
#include "platform/core/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace {
const std::string kEarlier = "the earlier file\r\nwith two lines\r\n";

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

// The last step failing (the file it would replace put elsewhere meanwhile, so that the
// finished copy does not take the name) makes Close fail, naming the file, and the file now
// under the name is left as it is.
TEST(CStdioFileTest, AFailureOfTheLastStepFailsTheClose) {
  ScratchFolder folder;
  const std::string path = folder.Path("r.txt");
  WriteBytes(path, kEarlier);
  CStdioFile file;
  ASSERT_TRUE(file.Open(path));
  file.WriteString("new\n");
  WriteBytes(folder.Path("other.txt"), "another program's\r\n");
  std::filesystem::rename(FileSystemPath(folder.Path("other.txt")), FileSystemPath(path));
  EXPECT_FALSE(file.Close());
  EXPECT_NE(file.ErrorText().find("r.txt"), std::string::npos) << file.ErrorText();
  EXPECT_NE(file.ErrorText().find("文件在保存期间被移动或替换"), std::string::npos)
      << file.ErrorText();
  EXPECT_EQ(ReadBytes(path), "another program's\r\n");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"r.txt"});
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

}  // namespace
