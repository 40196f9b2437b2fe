// FileSaver with failing system calls: whichever step fails, the save says so, the earlier file
// keeps its bytes and its inode (unless the new one already took its name), a new file never
// appears, and nothing is left beside it; and the saves inside
// a held folder, which nothing planted there can lead out of.
#include "platform/core/file_saver.h"
#include "platform/core/file_system_calls.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/save_folder.h"

#include "platform/core/file_system_calls.h"
#include "tests/support/scratch_folder.h"

namespace {

enum class Call { Write, PWrite, Ftruncate, Fsync, RenameAt, RenameNoReplace, LinkAt, None };

// Fails the n-th use (counting from 1) of one call, and as many after it as asked, with an errno.
class FailingCalls : public FileSystemCalls {
public:
  FailingCalls(Call call, int nth, int error, int times = 1)
      : m_call(call), m_nth(nth), m_error(error), m_times(times) {}

  // Gives the file system no unnamed files, as one without O_TMPFILE.
  void WithoutUnnamedFiles() { m_unnamed = false; }
  // Runs before every sync: what another program does while the save is under way.
  void BeforeSync(std::function<void()> meanwhile) { m_meanwhile = std::move(meanwhile); }

  int RenameNoReplace(int fromFolder, const char* from, int toFolder, const char* to) override {
    return Fails(Call::RenameNoReplace)
               ? -1
               : FileSystemCalls::RenameNoReplace(fromFolder, from, toFolder, to);
  }
  int LinkAt(int fromFolder, const char* from, int toFolder, const char* to, int flags) override {
    return Fails(Call::LinkAt) ? -1
                               : FileSystemCalls::LinkAt(fromFolder, from, toFolder, to, flags);
  }
  int OpenUnnamed(int folder, mode_t mode) override {
    if (m_unnamed) return FileSystemCalls::OpenUnnamed(folder, mode);
    errno = EOPNOTSUPP;
    return -1;
  }

  ssize_t Write(int fd, const void* data, std::size_t size) override {
    return Fails(Call::Write) ? -1 : FileSystemCalls::Write(fd, data, size);
  }
  ssize_t PWrite(int fd, const void* data, std::size_t size, off_t offset) override {
    return Fails(Call::PWrite) ? -1 : FileSystemCalls::PWrite(fd, data, size, offset);
  }
  int Ftruncate(int fd, off_t size) override {
    return Fails(Call::Ftruncate) ? -1 : FileSystemCalls::Ftruncate(fd, size);
  }
  int Fsync(int fd) override {
    if (m_meanwhile) m_meanwhile();
    return Fails(Call::Fsync) ? -1 : FileSystemCalls::Fsync(fd);
  }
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
  bool m_unnamed = true;
  std::function<void()> m_meanwhile;
};

struct Fault {
  const char* name;
  Call call;
  int nth;
  bool inPlace;  // the target has a second link, so it is overwritten in place
  const char* reason;
  bool renamed = false;  // the step fails after the new file took the name: it stays there
};

const Fault kFaults[] = {
    {"write of the copy", Call::Write, 1, false, "No space left on device"},
    {"sync of the copy", Call::Fsync, 1, false, "Input/output error"},
    {"rename", Call::RenameAt, 1, false, "Input/output error"},
    {"sync of the folder after the rename", Call::Fsync, 2, false, "Input/output error", true},
    {"write of the copy kept before the overwrite", Call::Write, 1, true,
     "No space left on device"},
    {"sync of the copy kept before the overwrite", Call::Fsync, 1, true, "Input/output error"},
    {"write over the old content", Call::PWrite, 1, true, "No space left on device"},
    {"truncation to the new length", Call::Ftruncate, 1, true, "Input/output error"},
    {"sync in place", Call::Fsync, 2, true, "Input/output error"},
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
    // A rename cannot be taken back: the new file stands, but the save still says it failed.
    EXPECT_EQ(after.st_ino == earlier.st_ino, !fault.renamed);
    EXPECT_EQ(ReadBytes(path), fault.renamed ? "new\r\n" : kEarlier);
    EXPECT_EQ(folder.Entries(), before);
  }
}

// Neither content is whole in the target then: the copy of the new one stays, and is named.
TEST(FileSaverTest, AFailureToPutTheEarlierContentBackIsSaid) {
  ScratchFolder folder;
  const std::string path = folder.Path("r.txt");
  WriteBytes(path, kEarlier);
  ASSERT_EQ(::link(path.c_str(), folder.Path("link").c_str()), 0);
  FailingCalls calls(Call::Fsync, 2, EIO, 2);  // the new content's sync, then the put-back's
  FileSaver saver(calls);
  ASSERT_EQ(saver.Open(path), std::nullopt);
  ASSERT_EQ(saver.Write("new"), std::nullopt);
  const FileSaver::Failure failure = saver.Commit();
  const std::vector<std::string> entries = folder.Entries();
  ASSERT_EQ(entries.size(), 3u);
  const std::string copy = folder.Path(entries[0]);
  EXPECT_EQ(failure, "Input/output error；原来的内容未能恢复；新的内容保存在 " + copy);
  EXPECT_EQ(ReadBytes(copy), "new");
  EXPECT_EQ(entries[1], "link");
}

// Ends the process as a kill would, at one moment of a save: just before a call, or, for a
// write, half-way through it. The calls of the save are counted as they come, two moments each.
class KillingCalls : public FileSystemCalls {
public:
  static constexpr int kKilled = 99;  // the status of a process killed here

  explicit KillingCalls(int moment) : m_moment(moment) {}
  // Lets no file be created in folder, as a folder the user cannot create files in.
  void RefuseFilesIn(int folder) { m_refusedFolder = folder; }

  ssize_t Write(int fd, const void* data, std::size_t size) override {
    Before();
    if (!AtSecond()) return FileSystemCalls::Write(fd, data, size);
    FileSystemCalls::Write(fd, data, size / 2);
    ::_exit(kKilled);
  }
  ssize_t PWrite(int fd, const void* data, std::size_t size, off_t offset) override {
    Before();
    if (!AtSecond()) return FileSystemCalls::PWrite(fd, data, size, offset);
    FileSystemCalls::PWrite(fd, data, size / 2, offset);
    ::_exit(kKilled);
  }
  int Ftruncate(int fd, off_t size) override {
    Before();
    return After(FileSystemCalls::Ftruncate(fd, size));
  }
  int Fsync(int fd) override {
    Before();
    return After(FileSystemCalls::Fsync(fd));
  }
  int RenameAt(int fromFolder, const char* from, int toFolder, const char* to) override {
    Before();
    return After(FileSystemCalls::RenameAt(fromFolder, from, toFolder, to));
  }
  int RenameNoReplace(int fromFolder, const char* from, int toFolder, const char* to) override {
    Before();
    return After(FileSystemCalls::RenameNoReplace(fromFolder, from, toFolder, to));
  }
  int LinkAt(int fromFolder, const char* from, int toFolder, const char* to, int flags) override {
    Before();
    return After(FileSystemCalls::LinkAt(fromFolder, from, toFolder, to, flags));
  }
  int CreateAt(int folder, const char* name, mode_t mode) override {
    struct stat refused {}, given {};
    if (m_refusedFolder >= 0 && ::fstat(m_refusedFolder, &refused) == 0 &&
        ::fstat(folder, &given) == 0 && refused.st_ino == given.st_ino) {
      errno = EACCES;
      return -1;
    }
    return FileSystemCalls::CreateAt(folder, name, mode);
  }

private:
  // The next call's first moment, before it does anything.
  void Before() {
    m_count += 2;
    if (m_count - 1 == m_moment) ::_exit(kKilled);
  }
  // Whether the call's second moment is the one that ends the process.
  bool AtSecond() const { return m_count == m_moment; }
  int After(int result) {
    if (AtSecond()) ::_exit(kKilled);
    return result;
  }
  int m_moment;
  int m_count = 0;
  int m_refusedFolder = -1;
};

// A save killed at every moment in turn, of each kind of save: what is left on disk is always a
// whole content under the target's name, the earlier or the new, or the new one whole in a file
// beside it (or in the temporary folder) while the target is being overwritten.
TEST(FileSaverTest, AKilledSaveLeavesAWholeContent) {
  const std::string kNew(1000, 'n');  // shorter than the earlier one: a tail to be cut off
  const struct {
    const char* name;
    bool linked;     // a second link: written in place
    bool existing;   // the target is there before the save
    bool noSibling;  // its folder takes no new file, so the copy goes to the temporary folder
  } kSaves[] = {
      {"in place, the copy beside", true, true, false},
      {"in place, the copy in the temporary folder", true, true, true},
      {"replaced by rename", false, true, false},
      {"a new file", false, false, false},
  };
  for (const auto& save : kSaves) {
    bool tornWithCopy = false;
    bool completed = false;
    for (int moment = 1; !completed && moment < 64; ++moment) {
      SCOPED_TRACE(testing::Message() << save.name << ", killed at moment " << moment);
      ScratchFolder folder;
      ScratchFolder temporary;
      const std::string path = folder.Path("r.txt");
      if (save.existing) WriteBytes(path, kEarlier);
      if (save.linked) {
        ASSERT_EQ(::link(path.c_str(), folder.Path("link").c_str()), 0);
      }

      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::setenv("TMPDIR", temporary.Path("").c_str(), 1);
        KillingCalls calls(moment);
        const int folderFd = ::open(folder.Path("").c_str(), O_RDONLY | O_DIRECTORY);
        if (save.noSibling) calls.RefuseFilesIn(folderFd);
        FileSaver saver(calls);
        const bool saved =
            !saver.Open(path) && !saver.Write(kNew) && !saver.Commit();
        ::_exit(saved ? 0 : 1);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status));
      completed = WEXITSTATUS(status) == 0;
      if (!completed) {
        ASSERT_EQ(WEXITSTATUS(status), KillingCalls::kKilled);
      }

      const std::string left = std::filesystem::exists(path) ? ReadBytes(path) : "";
      const std::string earlier = save.existing ? kEarlier : "";
      bool copyLeft = false;
      for (const ScratchFolder* place : {&folder, &temporary}) {
        for (const std::string& entry : place->Entries()) {
          copyLeft = copyLeft || (entry.starts_with(".tv") && ReadBytes(place->Path(entry)) == kNew);
        }
      }
      EXPECT_TRUE(left == earlier || left == kNew || copyLeft) << left.size() << " bytes left";
      tornWithCopy = tornWithCopy || (left != earlier && left != kNew && copyLeft);
      if (completed) {
        EXPECT_EQ(left, kNew);
      }
    }
    EXPECT_TRUE(completed) << save.name;
    // The kill came while the target held neither content whole, and the copy made it safe.
    EXPECT_EQ(tornWithCopy, save.linked) << save.name;
  }
}

// A save to a name that did not exist: whichever step fails, the name never appears and
// nothing is left in the folder; with unnamed files and with a hidden temporary alike.
TEST(FileSaverTest, AFailedSaveToANewNameLeavesNothing) {
  const struct {
    const char* name;
    Call call;
    int nth;
    bool unnamed;  // the file system has O_TMPFILE
    const char* reason;
  } kFaults[] = {
      {"write, unnamed", Call::Write, 1, true, "No space left on device"},
      {"sync of the file, unnamed", Call::Fsync, 1, true, "Input/output error"},
      {"link under the name", Call::LinkAt, 1, true, "Input/output error"},
      {"sync of the folder, unnamed", Call::Fsync, 2, true, "Input/output error"},
      {"write, named", Call::Write, 1, false, "No space left on device"},
      {"sync of the file, named", Call::Fsync, 1, false, "Input/output error"},
      {"rename onto the free name", Call::RenameNoReplace, 1, false, "Input/output error"},
      {"sync of the folder, named", Call::Fsync, 2, false, "Input/output error"},
  };
  for (const auto& fault : kFaults) {
    SCOPED_TRACE(fault.name);
    ScratchFolder folder;
    const std::string path = folder.Path("new.txt");
    FailingCalls calls(fault.call, fault.nth, fault.call == Call::Write ? ENOSPC : EIO);
    if (!fault.unnamed) calls.WithoutUnnamedFiles();
    FileSaver saver(calls);
    ASSERT_EQ(saver.Open(path), std::nullopt);
    FileSaver::Failure failure = saver.Write("new\r\n");
    if (!failure) failure = saver.Commit();
    EXPECT_EQ(failure, std::string(fault.reason));
    EXPECT_FALSE(saver.IsOpen());
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
  }
}

// Until Commit the name does not exist, and a file of a temporary name is a hidden one that is
// gone again after; the same when another program takes the name meanwhile, whose file stays.
TEST(FileSaverTest, ANewFileAppearsOnlyWhole) {
  for (const bool unnamed : {true, false}) {
    for (const bool takenMeanwhile : {false, true}) {
      SCOPED_TRACE(testing::Message() << "unnamed " << unnamed << ", taken " << takenMeanwhile);
      ScratchFolder folder;
      const std::string path = folder.Path("new.txt");
      FailingCalls calls(Call::None, 0, 0);
      if (!unnamed) calls.WithoutUnnamedFiles();
      FileSaver saver(calls);
      ASSERT_EQ(saver.Open(path), std::nullopt);
      ASSERT_EQ(saver.Write("whole\r\n"), std::nullopt);
      const std::vector<std::string> during = folder.Entries();
      EXPECT_EQ(during.size(), unnamed ? 0u : 1u);
      for (const std::string& name : during) EXPECT_TRUE(name.starts_with(".tv")) << name;
      if (takenMeanwhile) calls.BeforeSync([&] { WriteBytes(path, "theirs"); });
      const FileSaver::Failure failure = saver.Commit();
      EXPECT_EQ(failure, takenMeanwhile
                             ? std::optional<std::string>("文件在保存期间被另一个程序创建")
                             : std::nullopt);
      EXPECT_EQ(ReadBytes(path), takenMeanwhile ? "theirs" : "whole\r\n");
      EXPECT_EQ(folder.Entries(), std::vector<std::string>{"new.txt"});
    }
  }
}

// The name is checked again just before the finished copy is renamed over it: a file put in its
// place meanwhile is not replaced, and the copy goes.
TEST(FileSaverTest, AFileMovedInMeanwhileIsNotReplaced) {
  ScratchFolder folder;
  const std::string path = folder.Path("r.txt");
  WriteBytes(path, kEarlier);
  FailingCalls calls(Call::None, 0, 0);
  FileSaver saver(calls);
  ASSERT_EQ(saver.Open(path), std::nullopt);
  ASSERT_EQ(saver.Write("new"), std::nullopt);
  calls.BeforeSync([&] {
    WriteBytes(folder.Path("other"), "moved in");
    ASSERT_EQ(::rename(folder.Path("other").c_str(), path.c_str()), 0);
  });
  EXPECT_EQ(saver.Commit(), std::string("文件在保存期间被移动或替换"));
  EXPECT_EQ(ReadBytes(path), "moved in");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"r.txt"});
}

// What a folder of reports can hold under a report's name, planted by anyone: whatever it is,
// nothing outside the folder changes, and only a regular file of one link is written.
TEST(FileSaverTest, NothingPlantedInAFolderLeadsOutOfIt) {
  ScratchFolder scratch;
  const std::string outside = scratch.Path("victim.txt");
  const std::string inside = scratch.Path("out/");
  ASSERT_EQ(::mkdir(inside.c_str(), 0755), 0);
  const struct {
    const char* name;
    std::function<void(const std::string& at)> plant;
    const char* reason;  // nothing: written
  } kPlanted[] = {
      {"a symlink out of the folder",
       [&](const std::string& at) { ASSERT_EQ(::symlink(outside.c_str(), at.c_str()), 0); },
       "这是一个符号链接"},
      {"a symlink inside the folder",
       [&](const std::string& at) {
         WriteBytes(inside + "other.txt", kEarlier);
         ASSERT_EQ(::symlink("other.txt", at.c_str()), 0);
       },
       "这是一个符号链接"},
      {"a symlink to a device",
       [](const std::string& at) { ASSERT_EQ(::symlink("/dev/null", at.c_str()), 0); },
       "这是一个符号链接"},
      {"a dangling symlink",
       [](const std::string& at) { ASSERT_EQ(::symlink("nowhere", at.c_str()), 0); },
       "这是一个符号链接"},
      {"a hard link to a file outside",
       [&](const std::string& at) { ASSERT_EQ(::link(outside.c_str(), at.c_str()), 0); },
       "文件有多个链接"},
      {"a folder", [](const std::string& at) { ASSERT_EQ(::mkdir(at.c_str(), 0755), 0); },
       "这是一个文件夹"},
      {"a named pipe", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
       "这不是普通文件"},
      {"a socket",
       [](const std::string& at) {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         ASSERT_LT(at.size(), sizeof address.sun_path);
         at.copy(address.sun_path, at.size());
         ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
         ::close(fd);
       },
       "这不是普通文件"},
      {"a regular file of the writer's", [](const std::string& at) { WriteBytes(at, kEarlier); },
       nullptr},
      {"nothing", [](const std::string&) {}, nullptr},
  };
  for (const auto& planted : kPlanted) {
    SCOPED_TRACE(planted.name);
    WriteBytes(outside, kEarlier);
    const std::string at = inside + "r.txt";
    planted.plant(at);
    struct stat before {};
    ::lstat(at.c_str(), &before);
    SaveFolder folder;
    ASSERT_EQ(folder.Open(inside), std::nullopt);
    FileSaver saver;
    FileSaver::Failure failure = saver.OpenIn(folder, "r.txt");
    if (!failure) failure = saver.Write("report\r\n");
    if (!failure) failure = saver.Commit();
    EXPECT_EQ(failure, planted.reason ? std::optional<std::string>(planted.reason) : std::nullopt);
    EXPECT_EQ(ReadBytes(outside), kEarlier);
    struct stat after {};
    ASSERT_EQ(::lstat(at.c_str(), &after), 0);
    if (planted.reason) {
      EXPECT_EQ(after.st_ino, before.st_ino);
      EXPECT_EQ(after.st_mode, before.st_mode);
    } else {
      EXPECT_EQ(ReadBytes(at), "report\r\n");
    }
    std::filesystem::remove_all(inside);
    ASSERT_EQ(::mkdir(inside.c_str(), 0755), 0);
  }
}

// A folder is held by what its path named when it was opened, a symlink the user named
// included: the saves go there even after the path names another folder.
TEST(FileSaverTest, AHeldFolderStaysTheFolderItWas) {
  ScratchFolder scratch;
  ASSERT_EQ(::mkdir(scratch.Path("real").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(scratch.Path("later").c_str(), 0755), 0);
  ASSERT_EQ(::symlink("real", scratch.Path("named").c_str()), 0);
  SaveFolder folder;
  ASSERT_EQ(folder.Open(scratch.Path("named")), std::nullopt);
  EXPECT_EQ(folder.PathOf("r.txt"), scratch.Path("named") + "/r.txt");
  ASSERT_EQ(::unlink(scratch.Path("named").c_str()), 0);
  ASSERT_EQ(::symlink("later", scratch.Path("named").c_str()), 0);
  FileSaver saver;
  ASSERT_EQ(saver.OpenIn(folder, "r.txt"), std::nullopt);
  ASSERT_EQ(saver.Write("report"), std::nullopt);
  ASSERT_EQ(saver.Commit(), std::nullopt);
  EXPECT_EQ(ReadBytes(scratch.Path("real/r.txt")), "report");
  EXPECT_FALSE(std::filesystem::exists(scratch.Path("later/r.txt")));

  for (const char* name : {"", ".", "..", "a/b"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(saver.OpenIn(folder, name), std::string("Invalid argument"));
  }
  SaveFolder notAFolder;
  EXPECT_EQ(notAFolder.Open(scratch.Path("real/r.txt")), std::string("Not a directory"));
  EXPECT_FALSE(notAFolder.IsOpen());
}

}  // namespace
