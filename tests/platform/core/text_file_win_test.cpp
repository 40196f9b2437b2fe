// Tests of CStdioFile on Windows' calls, run under Wine: names in Chinese and beyond MAX_PATH,
// a new file and a replaced one, and every target the save refuses without touching anything.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/save_folder.h"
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
     "文件有多个链接"},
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

// Inside a held report folder nothing outside it is written: a link at the name is refused, not
// followed, and so is every name that is not one plain file name.
TEST(CStdioFileWindowsTest, AReportFolderKeepsEverySaveInside) {
  ScratchFolder folder;
  ::CreateDirectoryW(Long(folder.Path("out")).c_str(), nullptr);
  WriteBytes(folder.Path("victim.txt"), kEarlier);
  WriteBytes(folder.Path("out/shared.txt"), kEarlier);
  ASSERT_TRUE(::CreateHardLinkW(Long(folder.Path("out/linked.txt")).c_str(),
                                Long(folder.Path("out/shared.txt")).c_str(), nullptr));
  ASSERT_TRUE(::CreateSymbolicLinkW(Long(folder.Path("out/planted.txt")).c_str(),
                                    Long(folder.Path("victim.txt")).c_str(), 0));
  ::CreateDirectoryW(Long(folder.Path("out/sub.txt")).c_str(), nullptr);
  SaveFolder out;
  ASSERT_EQ(out.Open(folder.Path("out")), std::nullopt);
  // Held, the folder can be neither renamed nor removed: its names stay the ones inside it.
  EXPECT_FALSE(::MoveFileW(Long(folder.Path("out")).c_str(), Long(folder.Path("moved")).c_str()));

  const struct {
    const char* name;
    const char* reason;
  } kRefused[] = {{"linked.txt", "文件有多个链接"},
                  {"sub.txt", "这是一个文件夹"},      {"CON", "这是一个设备名"},
                  {"com1.txt", "这是一个设备名"},     {"a:stream", ""},
                  {"..\\victim.txt", ""},             {"..", ""},
                  {"dot.", ""},                      {"blank ", ""}};
  const std::vector<std::string> before = folder.Entries();
  for (const auto& c : kRefused) {
    SCOPED_TRACE(c.name);
    CStdioFile file;
    EXPECT_FALSE(file.Open(out, c.name));
    file.WriteString("never written\n");
    EXPECT_FALSE(file.Close());
    const std::string start = "不能打开文件“" + out.PathOf(c.name) + "”：";
    EXPECT_EQ(file.ErrorText().rfind(start + c.reason, 0), 0u) << file.ErrorText();
  }
  EXPECT_EQ(ReadBytes(folder.Path("out/shared.txt")), kEarlier);
  EXPECT_EQ(folder.Entries(), before);

  // Windows shows the link as a reparse point and the save refuses it; Wine shows none, and the
  // save then replaces the name itself. Either way the file it led to keeps what it had.
  CStdioFile planted;
  if (planted.Open(out, "planted.txt")) {
    planted.WriteString("new\n");
    EXPECT_TRUE(planted.Close()) << planted.ErrorText();
  } else {
    EXPECT_NE(planted.ErrorText().find("这是一个符号链接"), std::string::npos);
  }
  EXPECT_EQ(ReadBytes(folder.Path("victim.txt")), kEarlier);

  for (const char* text : {"first\n", "second\n"}) {  // made, then replaced
    CStdioFile file;
    ASSERT_TRUE(file.Open(out, "报告.txt")) << file.ErrorText();
    file.WriteString(text);
    ASSERT_TRUE(file.Close()) << file.ErrorText();
  }
  EXPECT_EQ(ReadBytes(folder.Path("out/报告.txt")), "second\r\n");

  SaveFolder notAFolder;
  EXPECT_NE(notAFolder.Open(folder.Path("victim.txt")), std::nullopt);
  EXPECT_NE(notAFolder.Open(folder.Path("missing")), std::nullopt);
  EXPECT_FALSE(notAFolder.IsOpen());
}

}  // namespace
