// FileSaver with failing system calls: whichever step fails, the earlier file keeps its bytes
// and its inode, and nothing is left beside it.
#include "platform/core/file_saver.h"
#include "platform/core/file_system_calls.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/core/file_system_calls.h"
#include "tests/support/scratch_folder.h"

namespace {

enum class Call { Write, PWrite, Ftruncate, Fsync, RenameAt };

// Fails the n-th use (counting from 1) of one call, and as many after it as asked, with an errno.
class FailingCalls : public FileSystemCalls {
public:
  FailingCalls(Call call, int nth, int error, int times = 1)
      : m_call(call), m_nth(nth), m_error(error), m_times(times) {}

  ssize_t Write(int fd, const void* data, std::size_t size) override {
    return Fails(Call::Write) ? -1 : FileSystemCalls::Write(fd, data, size);
  }
  ssize_t PWrite(int fd, const void* data, std::size_t size, off_t offset) override {
    return Fails(Call::PWrite) ? -1 : FileSystemCalls::PWrite(fd, data, size, offset);
  }
  int Ftruncate(int fd, off_t size) override {
    return Fails(Call::Ftruncate) ? -1 : FileSystemCalls::Ftruncate(fd, size);
  }
  int Fsync(int fd) override { return Fails(Call::Fsync) ? -1 : FileSystemCalls::Fsync(fd); }
  int RenameAt(int fromFolder, const char* from, int toFolder, const char* to) override {
    return Fails(Call::RenameAt) ? -1 : FileSystemCalls::RenameAt(fromFolder, from, toFolder, to);
  }

private:
  bool Fails(Call call) {
    if (call != m_call) return false;
    ++m_count;
    if (m_count < m_nth || m_count >= m_nth + m_times) return false;
    errno = m_error;
    return true;
  }
  Call m_call;
  int m_nth;
  int m_error;
  int m_times;
  int m_count = 0;
};

struct Fault {
  const char* name;
  Call call;
  int nth;
  bool inPlace;  // the target has a second link, so it is overwritten in place
  const char* reason;
};

const Fault kFaults[] = {
    {"write of the copy", Call::Write, 1, false, "No space left on device"},
    {"sync of the copy", Call::Fsync, 1, false, "Input/output error"},
    {"rename", Call::RenameAt, 1, false, "Input/output error"},
    {"write over the old content", Call::PWrite, 1, true, "No space left on device"},
    {"truncation to the new length", Call::Ftruncate, 1, true, "Input/output error"},
    {"sync in place", Call::Fsync, 1, true, "Input/output error"},
};

const std::string kEarlier(3000, 'e');  // longer than the new content: truncation is needed

TEST(FileSaverTest, AFailedStepKeepsTheEarlierFile) {
  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(fault.name);
    ScratchFolder folder;
    const std::string path = folder.Path("r.txt");
    WriteBytes(path, kEarlier);
    if (fault.inPlace) {
      ASSERT_EQ(::link(path.c_str(), folder.Path("link").c_str()), 0);
    }
    const std::vector<std::string> before = folder.Entries();
    struct stat earlier {};
    ::stat(path.c_str(), &earlier);

    const int error = fault.call == Call::Write || fault.call == Call::PWrite ? ENOSPC : EIO;
    FailingCalls calls(fault.call, fault.nth, error);
    FileSaver saver(calls);
    ASSERT_EQ(saver.Open(path), std::nullopt);
    FileSaver::Failure failure = saver.Write("new\r\n");
    if (!failure) failure = saver.Commit();
    EXPECT_EQ(failure, std::string(fault.reason));
    EXPECT_FALSE(saver.IsOpen());

    struct stat after {};
    ::stat(path.c_str(), &after);
    EXPECT_EQ(after.st_ino, earlier.st_ino);
    EXPECT_EQ(ReadBytes(path), kEarlier);
    EXPECT_EQ(folder.Entries(), before);
  }
}

TEST(FileSaverTest, AFailureToPutTheEarlierContentBackIsSaid) {
  ScratchFolder folder;
  const std::string path = folder.Path("r.txt");
  WriteBytes(path, kEarlier);
  ASSERT_EQ(::link(path.c_str(), folder.Path("link").c_str()), 0);
  FailingCalls calls(Call::Fsync, 1, EIO, 2);  // the new content's sync, then the put-back's
  FileSaver saver(calls);
  ASSERT_EQ(saver.Open(path), std::nullopt);
  ASSERT_EQ(saver.Write("new"), std::nullopt);
  EXPECT_EQ(saver.Commit(), std::string("Input/output error；原来的内容未能恢复"));
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"link", "r.txt"}));
}

}  // namespace
