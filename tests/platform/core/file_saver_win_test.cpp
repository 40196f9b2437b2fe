// Tests of FileSaver on Windows with calls made to fail: a save that fails at any step leaves the
// earlier file as it was, or no file where there was none, and nothing beside it.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/file_saver.h"
#include "platform/core/file_system_calls_win.h"
#include "platform/core/save_reasons.h"
#include "platform/core/windows_names.h"
#include "tests/support/scratch_folder.h"

namespace {

// Unlike either text the tests try to save, so comparing the bytes tells an untouched file from an
// overwritten one.
const std::string kEarlier = "the earlier file\r\nwith two lines\r\n";

enum class Call { Write, Flush, Replace, Move };

// The real calls, but for one that fails with a full disk.
class FailingCalls : public FileSystemCalls {
public:
  explicit FailingCalls(Call call) : m_call(call) {}

  // Each override asks Fails first. The chosen call returns FALSE without reaching the system, so
  // it changes nothing on disk, while the other three go on to the real ones.
  BOOL Write(HANDLE file, const void* data, DWORD size, DWORD* written) override {
    return Fails(Call::Write) ? FALSE : FileSystemCalls::Write(file, data, size, written);
  }
  BOOL Flush(HANDLE file) override {
    return Fails(Call::Flush) ? FALSE : FileSystemCalls::Flush(file);
  }
  BOOL Replace(const wchar_t* replaced, const wchar_t* replacement) override {
    return Fails(Call::Replace) ? FALSE : FileSystemCalls::Replace(replaced, replacement);
  }
  BOOL Move(const wchar_t* from, const wchar_t* to, DWORD flags) override {
    return Fails(Call::Move) ? FALSE : FileSystemCalls::Move(from, to, flags);
  }

private:
  // Fails on every use of the chosen call, not just the first. The error code is set as well
  // because FALSE alone carries no reason, and the test expects the text of ERROR_DISK_FULL to
  // come out of the saver.
  bool Fails(Call call) const {
    if (call != m_call) return false;
    ::SetLastError(ERROR_DISK_FULL);
    return true;
  }

  Call m_call;
};

TEST(FileSaverWindowsTest, AFailureAtAnyStepLeavesWhatWasThere) {
  // Write and flush are failed both with and without an earlier file. Replace is failed only over
  // an existing target and Move only for a new one.
  const struct {
    const char* name;
    Call call;
    bool existing;  // the target was there before the save
  } kCases[] = {
      {"write over a file", Call::Write, true},   {"write of a new file", Call::Write, false},
      {"flush over a file", Call::Flush, true},   {"flush of a new file", Call::Flush, false},
      {"replacing the file", Call::Replace, true}, {"moving a new file in", Call::Move, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const std::string path = folder.Path("r.txt");
    if (c.existing) WriteBytes(path, kEarlier);
    // Taken after the earlier file is written, so it holds either r.txt alone or nothing.
    // Comparing it again after the failure also shows up a temporary file left behind.
    const std::vector<std::string> before = folder.Entries();

    FailingCalls calls(c.call);
    FileSaver saver(calls);
    ASSERT_EQ(saver.Open(path), std::nullopt);
    // The failure may come from Write or only from Commit, and either will do. Commit runs only if
    // Write reported nothing, so the first failure is the one compared.
    FileSaver::Failure failure = saver.Write("new content\r\n");
    if (!failure) failure = saver.Commit();

    EXPECT_EQ(failure, SystemErrorText(ERROR_DISK_FULL));
    EXPECT_FALSE(saver.IsOpen());
    EXPECT_EQ(folder.Entries(), before);
    if (c.existing) {
      EXPECT_EQ(ReadBytes(path), kEarlier);
    }
  }
}

// Looks at the disk at every moment of a save: before and after each call, and half-way through
// each write. The saver keeps nothing on disk that only its own clean-up would put right, so
// what stands there at a moment is what a kill at that moment leaves.
class WatchedCalls : public FileSystemCalls {
public:
  explicit WatchedCalls(std::function<void()> look) : m_look(std::move(look)) {}

  BOOL Write(HANDLE file, const void* data, DWORD size, DWORD* written) override {
    m_look();
    DWORD first = 0;
    DWORD rest = 0;
    const BOOL wrote = FileSystemCalls::Write(file, data, size / 2, &first);
    m_look();
    const BOOL done = wrote && FileSystemCalls::Write(
                                   file, static_cast<const char*>(data) + first, size - first, &rest);
    *written = first + rest;
    return Looked(done);
  }
  BOOL Flush(HANDLE file) override {
    m_look();
    return Looked(FileSystemCalls::Flush(file));
  }
  BOOL Replace(const wchar_t* replaced, const wchar_t* replacement) override {
    m_look();
    return Looked(FileSystemCalls::Replace(replaced, replacement));
  }
  BOOL Move(const wchar_t* from, const wchar_t* to, DWORD flags) override {
    m_look();
    return Looked(FileSystemCalls::Move(from, to, flags));
  }

private:
  BOOL Looked(BOOL result) {
    const DWORD error = ::GetLastError();
    m_look();
    ::SetLastError(error);
    return result;
  }
  std::function<void()> m_look;
};

// At every moment of a save, over a file and to a new name, the name holds a whole content:
// the earlier one (or nothing) until the new one takes its place whole.
TEST(FileSaverWindowsTest, AKillAtAnyMomentLeavesAWholeContent) {
  const std::string kNew(1000, 'n');  // shorter than the earlier one: a tail to be cut off
  const std::string kLonger = std::string(3000, 'e');
  for (const bool existing : {true, false}) {
    SCOPED_TRACE(existing ? "over a file" : "a new file");
    ScratchFolder folder;
    const std::string path = folder.Path("r.txt");
    if (existing) WriteBytes(path, kLonger);
    const std::wstring name = LongPathOf(path).value_or(L"");
    int moments = 0;
    bool sawNew = false;
    WatchedCalls calls([&] {
      ++moments;
      const bool there = ::GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES;
      const std::string left = there ? ReadBytes(path) : "";
      EXPECT_TRUE(left == (existing ? kLonger : "") || left == kNew)
          << "moment " << moments << ": " << left.size() << " bytes";
      sawNew = sawNew || left == kNew;
    });
    FileSaver saver(calls);
    ASSERT_EQ(saver.Open(path), std::nullopt);
    ASSERT_EQ(saver.Write(kNew), std::nullopt);
    ASSERT_EQ(saver.Commit(), std::nullopt);
    EXPECT_GE(moments, 6);  // the write's three, and the flush's and the rename's
    EXPECT_TRUE(sawNew);    // the last moment of the commit saw the new content in place
    EXPECT_EQ(ReadBytes(path), kNew);
  }
}

TEST(FileSaverWindowsTest, ANameTakenOrReplacedDuringTheSaveIsLeftToItsNewFile) {
  ScratchFolder folder;
  const std::string path = folder.Path("r.txt");
  // Nothing has the name when this saver opens it, so the file that appears before Commit is a
  // stranger's and must not be overwritten.
  FileSaver created;
  ASSERT_EQ(created.Open(path), std::nullopt);
  ASSERT_EQ(created.Write("mine\r\n"), std::nullopt);
  WriteBytes(path, "another program's\r\n");  // made under the name meanwhile
  EXPECT_EQ(created.Commit(), kTakenReason);
  EXPECT_EQ(ReadBytes(path), "another program's\r\n");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"r.txt"});

  // The second half starts from the file the first half left: r.txt now exists at Open, and a
  // different file has its name by Commit.
  FileSaver replaced;
  ASSERT_EQ(replaced.Open(path), std::nullopt);
  ASSERT_EQ(replaced.Write("mine\r\n"), std::nullopt);
  // A path that cannot be converted becomes an empty name, on which the move below fails and stops
  // the test.
  const std::wstring name = LongPathOf(path).value_or(L"");
  const std::wstring aside = LongPathOf(folder.Path("aside.txt")).value_or(L"");
  ASSERT_TRUE(::MoveFileExW(name.c_str(), aside.c_str(), 0));
  WriteBytes(path, "a new file under the name\r\n");
  EXPECT_EQ(replaced.Commit(), kMovedReason);
  EXPECT_EQ(ReadBytes(path), "a new file under the name\r\n");
  EXPECT_EQ(ReadBytes(folder.Path("aside.txt")), "another program's\r\n");
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"aside.txt", "r.txt"}));
}

}  // namespace
