// Tests of CStdioFile on Windows' calls, run under Wine: names in Chinese and beyond MAX_PATH,
// a new file and a replaced one, and every target the save refuses without touching anything.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/text_file.h"
#include "platform/core/windows_names.h"
#include "tests/support/scratch_folder.h"

namespace {

const std::string kEarlier = "the earlier file\r\nwith two lines\r\n";

std::wstring Long(const std::string& path) { return LongPathOf(path).value_or(L""); }

bool Save(const std::string& path, const std::string& text, std::string* error = nullptr) {
  CStdioFile file;
  if (!file.Open(path)) {
    if (error != nullptr) *error = file.ErrorText();
    return false;
  }
  file.WriteString(text);
  const bool closed = file.Close();
  if (error != nullptr) *error = file.ErrorText();
  return closed;
}

TEST(CStdioFileWindowsTest, AChineseNameIsThatName) {
  ScratchFolder folder;
  const std::string path = folder.Path("热水计算书.txt");
  ASSERT_TRUE(Save(path, "热水计算\n"));
  EXPECT_EQ(ReadBytes(path), "\xC8\xC8\xCB\xAE\xBC\xC6\xCB\xE3\r\n");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"热水计算书.txt"});
  // Replaced under the same name, nothing left beside it.
  ASSERT_TRUE(Save(path, "Δ\n"));
  EXPECT_EQ(ReadBytes(path), "\xA6\xA4\r\n");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"热水计算书.txt"});
}

TEST(CStdioFileWindowsTest, ANameLongerThanMaxPathWorks) {
  ScratchFolder folder;
  std::string path = folder.Path("");
  for (int i = 0; path.size() <= 2 * MAX_PATH; ++i) {
    path += std::string(40, static_cast<char>('a' + i)) + "/";
    ASSERT_TRUE(::CreateDirectoryW(Long(path).c_str(), nullptr)) << path;
  }
  path += "报告.txt";
  ASSERT_GT(path.size(), MAX_PATH);
  ASSERT_TRUE(Save(path, "first\n"));
  ASSERT_TRUE(Save(path, "second\n"));
  const HANDLE file = ::CreateFileW(Long(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  char bytes[16] = {};
  DWORD got = 0;
  ::ReadFile(file, bytes, sizeof bytes, &got, nullptr);
  ::CloseHandle(file);
  EXPECT_EQ(std::string(bytes, got), "second\r\n");
}

TEST(CStdioFileWindowsTest, AReplacedFileKeepsItsAttributes) {
  ScratchFolder folder;
  const std::string path = folder.Path("r.txt");
  WriteBytes(path, kEarlier);
  ASSERT_TRUE(::SetFileAttributesW(Long(path).c_str(), FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(Save(path, "new\n"));
  EXPECT_EQ(ReadBytes(path), "new\r\n");
  EXPECT_NE(::GetFileAttributesW(Long(path).c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"r.txt"});
}

struct Refusal {
  const char* name;
  const char* target;  // inside the scratch folder
  // Sets the case up; returns a handle to close after the save, or INVALID_HANDLE_VALUE.
  HANDLE (*prepare)(const ScratchFolder&);
  const char* reason;  // the reason's start, when it is ours
};

HANDLE Nothing(const ScratchFolder&) { return INVALID_HANDLE_VALUE; }

const Refusal kRefusals[] = {
    {"read-only file", "r.txt",
     [](const ScratchFolder& f) {
       ::SetFileAttributesW(Long(f.Path("r.txt")).c_str(), FILE_ATTRIBUTE_READONLY);
       return INVALID_HANDLE_VALUE;
     },
     "文件是只读的"},
    {"folder as target", "sub",
     [](const ScratchFolder& f) {
       ::CreateDirectoryW(Long(f.Path("sub")).c_str(), nullptr);
       return INVALID_HANDLE_VALUE;
     },
     "这是一个文件夹"},
    {"device CON", "CON", Nothing, "这是一个设备名"},
    {"device nul.txt", "nul.txt", Nothing, "这是一个设备名"},
    {"device COM1", "COM1", Nothing, "这是一个设备名"},
    {"a second hard link", "r.txt",
     [](const ScratchFolder& f) {
       ::CreateHardLinkW(Long(f.Path("link.txt")).c_str(), Long(f.Path("r.txt")).c_str(), nullptr);
       return INVALID_HANDLE_VALUE;
     },
     "文件有多个硬链接"},
    {"held open without sharing", "r.txt",
     [](const ScratchFolder& f) {
       return ::CreateFileW(Long(f.Path("r.txt")).c_str(), GENERIC_READ, 0, nullptr,
                            OPEN_EXISTING, 0, nullptr);
     },
     ""},
    {"missing folder", "missing/r.txt", Nothing, ""},
    {"path through a file", "r.txt/x.txt", Nothing, ""},
};

TEST(CStdioFileWindowsTest, ARefusedTargetFailsAndTouchesNothing) {
  for (const Refusal& c : kRefusals) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    WriteBytes(folder.Path("r.txt"), kEarlier);
    const HANDLE held = c.prepare(folder);
    const std::vector<std::string> before = folder.Entries();
    const std::string path = folder.Path(c.target);

    std::string error;
    EXPECT_FALSE(Save(path, "never written\n", &error));
    if (held != INVALID_HANDLE_VALUE) ::CloseHandle(held);

    const std::string start = "不能打开文件“" + path + "”：";
    EXPECT_EQ(error.rfind(start + c.reason, 0), 0u) << error;
    EXPECT_GT(error.size(), start.size()) << "no reason given";
    EXPECT_EQ(folder.Entries(), before);
    ::SetFileAttributesW(Long(folder.Path("r.txt")).c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadBytes(folder.Path("r.txt")), kEarlier);
  }
}

}  // namespace
