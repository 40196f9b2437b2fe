// `tavo-calc hotwater --report TARGET` against every kind of target a user or another user can
// put there: the exit status, and afterwards the target's bytes, inode, owner, links, mode, ACL
// and attributes, and what else is in its folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/scratch_folder.h"

// Runs the built executable through the shell or posix_spawn and compares what the file system
// holds before and after. The fixture first saves a reference report in its own folder, and later
// outputs are compared with it byte for byte, which works because they use the same flow of 10.
// The table of targets drives Check: a row sets up a fresh folder, the state is recorded, the
// command runs, and the state is compared. The other tests cover what a row cannot express: a full
// file system, a closed pipe, planted links, failing batch rows, a concurrent reader and kills.
// Where root, a tool or a kernel setting is missing, cases skip rather than fail.
extern char** environ;

namespace {

const std::string kEarlier = "the earlier file\r\n";
// Ends in "--report " so that a caller appends only the quoted target. The flow is fixed at 10 so
// that one reference report serves for every comparison.
const std::string kReportCommand = "'" TAVO_CALC_PATH "' hotwater --max-hourly-flow 10 --report ";

// Runs a shell command line; its exit status (a signal shows as 128 + its number).
int Shell(const std::string& command) {
  // std::system returns a wait status, not an exit code: on Linux an exit status of 1 arrives as
  // 256. A command killed inside the shell is normally reported by the shell itself as 128 + the
  // signal, so both routes give the same number.
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

// Single quotes keep spaces, "$" and bytes outside ASCII from the shell's own reading. The text
// must hold no single quote itself, which would end the quoting.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Everything of a file that a save must keep, as one text to compare.
std::string Properties(const std::string& path) {
  struct stat info {};
  // stat follows symbolic links, so a link is described by the file it leads to, and a dangling or
  // looping one reads as "missing".
  if (::stat(path.c_str(), &info) != 0) return "missing";
  std::string text = "owner " + std::to_string(info.st_uid) + " group " +
                     std::to_string(info.st_gid) + " mode " + std::to_string(info.st_mode) +
                     " links " + std::to_string(info.st_nlink) + "\n";
  // The process id keeps test processes that run side by side from overwriting each other's dump.
  const std::string dump = testing::TempDir() + "tavo-properties-" + std::to_string(::getpid());
  // Working from inside the folder keeps its path out of the dump, and -n prints numeric ids. If a
  // tool is missing its part is empty both before and after, so the comparison then rests on the
  // stat fields alone.
  Shell("cd \"$(dirname " + Quoted(path) + ")\" && { getfacl -n --omit-header -- \"$(basename " +
        Quoted(path) + ")\"; getfattr -d -- \"$(basename " + Quoted(path) + ")\"; } >" +
        Quoted(dump) + " 2>/dev/null");
  text += ReadBytes(dump);
  std::remove(dump.c_str());
  return text;
}

// Follows links as stat does, and gives 0 when the name leads to no file.
ino_t InodeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

bool IsRoot() { return ::geteuid() == 0; }

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives no fixed order, so the names are sorted to compare with a literal
  // list. Names with a leading dot are included, which lets a leftover temporary show.
  std::sort(names.begin(), names.end());
  return names;
}

// What a case sets up: the --report argument and what the shell adds around the command.
struct Prepared {
  // Not always the file that is checked: with "/dev/stdout" as the target, the file behind the
  // redirection is checked.
  std::string target;
  std::string checked;           // the file whose bytes and properties are checked afterwards
  // Joined directly to the command, so it must end in a space or a separator, as "timeout 20 " and
  // "ulimit -f 1; " do.
  std::string prefix = "";       // shell words before the command
  std::string redirect = "";     // replaces the default redirection of stdout
  std::string errRedirect = "";  // replaces the default redirection of stderr
  // When this is not empty, Check prints it and returns before running the command.
  std::string skip = "";         // why the case cannot run here
};

// What the checked file must hold afterwards. Earlier is compared only if the file existed before
// the run, and EarlierThenReport only as the beginning of the file, since more output may follow.
enum class Bytes { Report, Earlier, EarlierThenReport };
// Same means the file was written in place, New that another file took over its name, and Any that
// the inode is not compared.
enum class Inode { Same, New, Any };

struct TargetCase {
  const char* name;
  std::function<Prepared(const ScratchFolder&)> prepare;
  int status;
  Bytes bytes;
  Inode inode;
  std::vector<std::string> entries;  // the scratch folder's afterwards
  const char* message = "";          // a failure's whole stderr, "{}" standing for the target
};

// 85 characters of 3 bytes each make 255 bytes, the longest name that common Linux file systems
// hold. A temporary named by adding anything to this name could not be created.
const std::string kLongName = [] {
  std::string name;
  for (int i = 0; i < 85; ++i) name += "热";  // 255 bytes
  return name;
}();

// Covers the common case in which the target and the checked file are the same path.
Prepared Earlier(const ScratchFolder& f, const std::string& name) {
  WriteBytes(f.Path(name), kEarlier);
  return {f.Path(name), f.Path(name)};
}

// A plain file is expected to get a new inode, so that it is replaced as a whole. The inode must
// stay where a replacement would lose something or is impossible: with several hard links, with
// another owner, in a folder that takes no new files, and for streams and FIFOs. The failing rows
// also compare the whole of stderr.
const TargetCase kTargets[] = {
    {"plain file",
     [](const ScratchFolder& f) { return Earlier(f, "r.txt"); },
     0,
     Bytes::Report,
     Inode::New,
     {"r.txt"}},
    {"new file",
     [](const ScratchFolder& f) {
       return Prepared{f.Path("r.txt"), f.Path("r.txt")};
     },
     0,
     Bytes::Report,
     Inode::Any,
     {"r.txt"}},
    {"symlink to a file",
     [](const ScratchFolder& f) {
       Earlier(f, "r.txt");
       EXPECT_EQ(::symlink("r.txt", f.Path("link").c_str()), 0);
       // The check looks at the file behind the link. Had the link itself been replaced by a
       // regular file, r.txt would still hold the earlier bytes and the row would fail.
       return Prepared{f.Path("link"), f.Path("r.txt")};
     },
     0,
     Bytes::Report,
     Inode::New,
     {"link", "r.txt"}},
    {"dangling symlink",
     [](const ScratchFolder& f) {
       EXPECT_EQ(::symlink("gone.txt", f.Path("link").c_str()), 0);
       // access follows the link and finds nothing, so the bytes and properties are not compared.
       // The list of entries does the work instead: gone.txt must not have been created.
       return Prepared{f.Path("link"), f.Path("link")};
     },
     1,
     Bytes::Earlier,
     Inode::Any,
     {"link"},
     "tavo-calc hotwater: 计算结果未能存盘。不能打开文件“{}”：符号链接指向的文件不存在\n"},
    {"symlink loop",
     [](const ScratchFolder& f) {
       // The links name each other, a to b and b to a, so resolving either never ends and the open
       // fails with ELOOP.
       EXPECT_EQ(::symlink("b", f.Path("a").c_str()), 0);
       EXPECT_EQ(::symlink("a", f.Path("b").c_str()), 0);
       return Prepared{f.Path("a"), f.Path("a")};
     },
     1,
     Bytes::Earlier,
     Inode::Any,
     {"a", "b"},
     "tavo-calc hotwater: 计算结果未能存盘。不能打开文件“{}”：Too many levels of symbolic links\n"},
    {"hard links",
     [](const ScratchFolder& f) {
       Prepared run = Earlier(f, "r.txt");
       // Replacing r.txt would leave h.txt alone with the old inode and the link count at 1. The
       // unchanged inode and the "links 2" in the properties both rule that out.
       EXPECT_EQ(::link(f.Path("r.txt").c_str(), f.Path("h.txt").c_str()), 0);
       return run;
     },
     0,
     Bytes::Report,
     Inode::Same,
     {"h.txt", "r.txt"}},
    {"another owner's file",
     [](const ScratchFolder& f) {
       Prepared run = Earlier(f, "r.txt");
       // Only root may give a file away, and 65534 is the usual id of nobody. A new file made by
       // root would belong to root, so the file has to be written in place.
       if (!IsRoot() || ::chown(run.target.c_str(), 65534, 65534) != 0) {
         run.skip = "needs root to give the file to nobody";
       }
       return run;
     },
     0,
     Bytes::Report,
     Inode::Same,
     {"r.txt"}},
    {"ACL entry and attribute",
     [](const ScratchFolder& f) {
       Prepared run = Earlier(f, "r.txt");
       // This row expects a new inode and yet unchanged properties, so the ACL entry and the
       // attribute must have been carried over to the new file.
       if (Shell("setfacl -m u:65534:rw " + Quoted(run.target) + " && setfattr -n user.origin -v " +
                 "kept " + Quoted(run.target) + " 2>/dev/null") != 0) {
         run.skip = "setfacl/setfattr missing or not supported here (packages acl, attr)";
       }
       return run;
     },
     0,
     Bytes::Report,
     Inode::New,
     {"r.txt"}},
    {"writable file in an unwritable folder, as nobody",
     [](const ScratchFolder& f) {
       ::mkdir(f.Path("sub").c_str(), 0755);
       Prepared run = Earlier(f, "sub/r.txt");
       // The file belongs to nobody but its folder does not, so the command can write r.txt and
       // cannot create anything beside it. The shell opens the redirections before setpriv changes
       // the user, so the stream files need no access for nobody.
       run.prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
       // The scratch folder must be open to others too, or nobody could not reach the file through
       // it.
       if (!IsRoot() || ::chown(run.target.c_str(), 65534, 65534) != 0 ||
           ::chmod(f.Path("").c_str(), 0755) != 0 || Shell("command -v setpriv >/dev/null") != 0) {
         run.skip = "needs root and setpriv to run as nobody";
       }
       return run;
     },
     0,
     Bytes::Report,
     Inode::Same,
     {"sub"}},
    {"name of 255 bytes",
     [](const ScratchFolder& f) { return Earlier(f, kLongName); },
     0,
     Bytes::Report,
     Inode::New,
     {kLongName}},
    {"name that is not UTF-8",
     [](const ScratchFolder& f) { return Earlier(f, "\xFF.txt"); },
     0,
     Bytes::Report,
     Inode::New,
     {"\xFF.txt"}},
    {"GBK name under a GBK locale",
     [](const ScratchFolder& f) {
       Prepared run = Earlier(f, "\xC8\xC8\xCB\xAE.txt");
       // An assignment before the command sets the locale for this one run and leaves the test
       // process as it was.
       run.prefix = "LC_ALL=zh_CN.GBK ";
       return run;
     },
     0,
     Bytes::Report,
     Inode::New,
     {"\xC8\xC8\xCB\xAE.txt"}},
    {"standard output appended to a file",
     [](const ScratchFolder& f) {
       Prepared run = Earlier(f, "log.txt");
       // The redirection has to be built before the target is overwritten, since it needs the path
       // of the log. Appending is what keeps the earlier bytes in front.
       run.redirect = " >>" + Quoted(run.target);
       run.target = "/dev/stdout";
       return run;
     },
     0,
     Bytes::EarlierThenReport,
     Inode::Same,
     {"log.txt"}},
    {"standard error appended to a file",
     [](const ScratchFolder& f) {
       Prepared run = Earlier(f, "log.txt");
       run.errRedirect = " 2>>" + Quoted(run.target);
       run.target = "/dev/stderr";
       return run;
     },
     0,
     Bytes::EarlierThenReport,
     Inode::Same,
     {"log.txt"}},
    {"FIFO without a reader",
     [](const ScratchFolder& f) {
       ::mkfifo(f.Path("fifo").c_str(), 0600);
       // Opening a FIFO for writing blocks while nobody reads it. With timeout a hang ends as
       // status 124 and fails the row instead of stopping the whole run.
       return Prepared{f.Path("fifo"), f.Path("fifo"), "timeout 20 "};
     },
     1,
     Bytes::Earlier,
     Inode::Same,
     {"fifo"},
     "tavo-calc hotwater: 计算结果未能存盘。不能打开文件“{}”：管道没有读取者\n"},
    {"file-size limit",
     [](const ScratchFolder& f) {
       Prepared run = Earlier(f, "r.txt");
       // One block is 512 or 1024 bytes depending on the shell, and SetUp makes sure that the
       // report is longer than either. Death by SIGXFSZ, signal 25 on common Linux machines, would
       // show as 153, so the expected 1 also says that the command survives the signal.
       run.prefix = "ulimit -f 1; ";
       return run;
     },
     1,
     Bytes::Earlier,
     Inode::Same,
     {"r.txt"},
     // The results on standard output pass the limit too.
     "tavo-calc hotwater: 计算结果未能存盘。不能写入文件“{}”：File too large\n"
     "tavo-calc: the output could not be written\n"},
};

class ReportTargetTest : public testing::Test {
protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so no test compares against a missing
    // reference.
    ASSERT_EQ(Shell(kReportCommand + Quoted(streams.Path("reference.txt")) + " >/dev/null"), 0);
    report = ReadBytes(streams.Path("reference.txt"));
    // The file-size limit case works only if the report is longer than the limit.
    ASSERT_GT(report.size(), 1024u);
  }

  // Runs the case in folder; false when it was skipped.
  bool Check(const TargetCase& c, const ScratchFolder& folder) {
    const Prepared run = c.prepare(folder);
    if (!run.skip.empty()) {
      std::cout << "skipped \"" << c.name << "\": " << run.skip << "\n";
      return false;
    }
    // Recorded after prepare and before the command, as are the properties and the inode below.
    // Later the flag decides whether there is an earlier state to compare with.
    const bool existed = ::access(run.checked.c_str(), F_OK) == 0;
    const std::string properties = Properties(run.checked);
    const ino_t inode = InodeOf(run.checked);
    const std::string err = streams.Path("stderr");
    // The streams go to a separate folder, or their files would turn up among the target folder's
    // entries.
    const std::string redirect =
        run.redirect.empty() ? " >" + Quoted(streams.Path("stdout")) : run.redirect;
    const std::string errRedirect = run.errRedirect.empty() ? " 2>" + Quoted(err) : run.errRedirect;
    const int status =
        Shell(run.prefix + kReportCommand + Quoted(run.target) + redirect + errRedirect);

    EXPECT_EQ(status, c.status) << ReadBytes(err);
    if (*c.message != '\0') {
      std::string message = c.message;
      // A message has to contain "{}": without it find gives npos and replace throws. Only the
      // first one is filled in.
      message.replace(message.find("{}"), 2, run.target);
      EXPECT_EQ(ReadBytes(err), message);
    }
    if (c.bytes == Bytes::Report) {
      EXPECT_EQ(ReadBytes(run.checked), report);
    }
    // Reading a FIFO that has no writer would block the test, so its bytes are left out.
    if (c.bytes == Bytes::Earlier && existed && !std::filesystem::is_fifo(run.checked)) {
      EXPECT_EQ(ReadBytes(run.checked), kEarlier);
    }
    if (c.bytes == Bytes::EarlierThenReport) {
      // rfind from position 0 tests only the beginning. With "/dev/stdout" as the target the
      // results follow the report in the same file.
      EXPECT_EQ(ReadBytes(run.checked).rfind(kEarlier + report, 0), 0u);
    }
    if (c.inode == Inode::Same) {
      EXPECT_EQ(InodeOf(run.checked), inode);
    }
    if (c.inode == Inode::New) {
      EXPECT_NE(InodeOf(run.checked), inode);
    }
    if (existed) {
      // Compares owner, group, mode, link count, ACL and attributes at once, for failed runs as
      // well as successful ones.
      EXPECT_EQ(Properties(run.checked), properties);
    }
    // The list is exact, so a temporary left behind fails the row even when the target itself is
    // right.
    EXPECT_EQ(folder.Entries(), c.entries);
    return true;
  }

  ScratchFolder streams;  // the reference report and the command's output, apart from the target
  std::string report;
};

TEST_F(ReportTargetTest, EveryKindOfTargetKeepsWhatItHad) {
  for (const TargetCase& c : kTargets) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    Check(c, folder);
    // The entries list only the top folder, so the inside of "sub" is checked here. The row is
    // found by the word "unwritable" in its name, which must stay there for this check to run.
    if (std::string(c.name).find("unwritable") != std::string::npos) {
      EXPECT_EQ(Names(folder.Path("sub")), std::vector<std::string>{"r.txt"});
    }
  }
}

TEST_F(ReportTargetTest, AFullFileSystemKeepsTheEarlierFile) {
  ScratchFolder folder;
  const std::string mountPoint = folder.Path("small");
  ::mkdir(mountPoint.c_str(), 0755);
  // 16k is four pages of 4 KiB, small enough to fill at once and separate from the file system
  // that holds the streams.
  if (::mount("tavo", mountPoint.c_str(), "tmpfs", 0, "size=16k") != 0) {
    GTEST_SKIP() << "cannot mount a small tmpfs here (needs root): " << std::strerror(errno);
  }
  const std::string path = mountPoint + "/r.txt";
  // Written before the filler, while there is still room for it.
  WriteBytes(path, kEarlier);
  // Fill what is left: a block or two of free space, less than the report needs.
  Shell("head -c 1M /dev/zero >" + Quoted(mountPoint + "/filler") + " 2>/dev/null");
  const ino_t inode = InodeOf(path);

  const int status =
      Shell(kReportCommand + Quoted(path) + " >/dev/null 2>" + Quoted(streams.Path("stderr")));
  EXPECT_EQ(status, 1);
  EXPECT_NE(ReadBytes(streams.Path("stderr")).find("No space left on device"), std::string::npos);
  EXPECT_EQ(ReadBytes(path), kEarlier);
  EXPECT_EQ(InodeOf(path), inode);
  // The filler and the earlier file must be all that is left, with no partly written temporary.
  EXPECT_EQ(Names(mountPoint), (std::vector<std::string>{"filler", "r.txt"}));
  ::umount2(mountPoint.c_str(), MNT_DETACH);
}

TEST_F(ReportTargetTest, AClosedPipeIsAReportedFailure) {
  // Both the report and the results go to a pipe whose reader has gone.
  for (const char* report : {"/dev/stdout", "/dev/null"}) {
    // With "/dev/stdout" the report meets the broken pipe. With "/dev/null" the report can be
    // written, so the failure has to come from the results alone.
    SCOPED_TRACE(report);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    const std::string err = streams.Path("stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The read end is closed before the spawn, so the child's first write to its standard output
    // already finds no reader.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const char* argv[] = {TAVO_CALC_PATH, "hotwater", "--max-hourly-flow", "10", "--report",
                          report,         nullptr};
    pid_t pid = 0;
    ASSERT_EQ(
        posix_spawn(&pid, TAVO_CALC_PATH, &actions, nullptr, const_cast<char**>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    int raw = 0;
    ASSERT_EQ(::waitpid(pid, &raw, 0), pid);
    // A broken pipe raises SIGPIPE, which by default kills the process without a word. The command
    // has to exit by itself, with status 1 and a message.
    ASSERT_TRUE(WIFEXITED(raw)) << "died of signal " << WTERMSIG(raw);
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    EXPECT_FALSE(ReadBytes(err).empty());
  }
}

TEST_F(ReportTargetTest, AnotherUsersSymlinkInASharedFolderIsRefusedAsTheShellIsRefused) {
  // With this setting on, the kernel follows a link in a sticky, world-writable folder only if the
  // link belongs to the user following it or to the folder's owner.
  if (ReadBytes("/proc/sys/fs/protected_symlinks") != "1\n") {
    GTEST_SKIP() << "fs.protected_symlinks is off on this system: the kernel follows any link";
  }
  if (!IsRoot()) GTEST_SKIP() << "needs root to plant a link owned by nobody";
  ScratchFolder folder;
  // The umask may cut the mode given to mkdir, so chmod then sets the exact 01777, sticky bit
  // included, on which the kernel's rule depends.
  const std::string shared = folder.Path("shared");
  ::mkdir(shared.c_str(), 0777);
  ::chmod(shared.c_str(), 01777);
  ::chmod(folder.Path("").c_str(), 0755);
  const std::string victim = folder.Path("victim.txt");
  WriteBytes(victim, kEarlier);
  const std::string link = shared + "/r.txt";
  EXPECT_EQ(::symlink(victim.c_str(), link.c_str()), 0);
  // lchown changes the link itself, where chown would follow it and give away the victim. Root
  // follows a link of nobody's in root's folder, which is the combination the kernel refuses.
  ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
  const ino_t inode = InodeOf(victim);

  // A control: the shell's own redirection must be refused first, which shows that the rule is in
  // force in this folder.
  EXPECT_NE(Shell("echo x >" + Quoted(link) + " 2>/dev/null"), 0);
  EXPECT_EQ(Shell(kReportCommand + Quoted(link) + " >/dev/null 2>/dev/null"), 1);
  EXPECT_EQ(ReadBytes(victim), kEarlier);
  EXPECT_EQ(InodeOf(victim), inode);
  EXPECT_EQ(Names(shared), std::vector<std::string>{"r.txt"});
}

// What anyone can plant under a report's name in a --report-dir folder, each a row of one
// batch: the row fails with its reason and writes nothing, nothing outside the folder changes,
// and the rows beside it are written as ever.
TEST_F(ReportTargetTest, NothingPlantedInAReportFolderLeadsOutOfIt) {
  ScratchFolder folder;
  const std::string out = folder.Path("out");
  ASSERT_EQ(::mkdir(out.c_str(), 0755), 0);
  const std::string victim = folder.Path("victim.txt");
  WriteBytes(victim, kEarlier);
  const struct {
    const char* name;
    std::function<void(const std::string& at)> plant;
    const char* reason;  // nothing: the row's report is written
  } kPlanted[] = {
      {"outside",
       [](const std::string& at) { ASSERT_EQ(::symlink("../victim.txt", at.c_str()), 0); },
       "这是一个符号链接"},
      {"inside",
       [&](const std::string& at) {
         // A link that stays inside the folder is refused as well, and kept.txt lets the end of
         // the test see that it was not written through.
         WriteBytes(out + "/kept.txt", kEarlier);
         ASSERT_EQ(::symlink("kept.txt", at.c_str()), 0);
       },
       "这是一个符号链接"},
      {"device", [](const std::string& at) { ASSERT_EQ(::symlink("/dev/null", at.c_str()), 0); },
       "这是一个符号链接"},
      {"hard", [&](const std::string& at) { ASSERT_EQ(::link(victim.c_str(), at.c_str()), 0); },
       "文件有多个链接"},
      {"folder", [](const std::string& at) { ASSERT_EQ(::mkdir(at.c_str(), 0755), 0); },
       "这是一个文件夹"},
      {"fifo", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
       "这不是普通文件"},
      {"earlier", [](const std::string& at) { WriteBytes(at, kEarlier); }, nullptr},
      {"fresh", [](const std::string&) {}, nullptr},
  };
  std::string table = "name,max-hourly-flow\n";
  for (const auto& planted : kPlanted) {
    // Planted before the batch starts, under the name the row's report will take: row "hard" meets
    // out/hard.txt.
    planted.plant(out + "/" + planted.name + ".txt");
    table += std::string(planted.name) + ",10\n";
  }
  WriteBytes(folder.Path("cases.csv"), table);
  std::map<std::string, std::string> before;
  // Taken after all the planting, since the hard link changes the victim's link count. Links are
  // followed, so the state recorded for "outside" is the victim's.
  for (const std::string& name : Names(out)) before[name] = Properties(out + "/" + name);
  const ino_t victimInode = InodeOf(victim);

  const std::string err = streams.Path("stderr");
  // Running inside the folder makes the paths in the messages relative, as in "out/fifo.txt". The
  // timeout ends a batch that would hang on the FIFO.
  const int status = Shell("cd " + Quoted(folder.Path("")) +
                           " && timeout 20 '" TAVO_CALC_PATH
                           "' hotwater --batch cases.csv --report-dir out >/dev/null 2>" +
                           Quoted(err));
  EXPECT_EQ(status, 1);
  const std::string messages = ReadBytes(err);
  for (std::size_t i = 0; i < std::size(kPlanted); ++i) {
    const auto& planted = kPlanted[i];
    SCOPED_TRACE(planted.name);
    const std::string name = std::string(planted.name) + ".txt";
    // Rows count from 1 without the header line, so index 0, "outside", is row 1 and "fresh" is
    // row 8.
    const std::string message = "row " + std::to_string(i + 1) +
                                ": 计算结果未能存盘。不能打开文件“out/" + name + "”：" +
                                (planted.reason ? planted.reason : "");
    // For a row without a reason the text ends at the colon, so the search finds any failure to
    // open that row's file, and there must be none.
    EXPECT_EQ(messages.find(message) != std::string::npos, planted.reason != nullptr) << messages;
    if (planted.reason) {
      EXPECT_EQ(Properties(out + "/" + name), before[name]);
    } else {
      EXPECT_EQ(ReadBytes(out + "/" + name), report);
    }
  }
  EXPECT_EQ(ReadBytes(victim), kEarlier);
  EXPECT_EQ(InodeOf(victim), victimInode);
  EXPECT_EQ(ReadBytes(out + "/kept.txt"), kEarlier);
}

// A row that fails for any reason leaves no report in the folder, even one whose report was
// written before its output line turned out not to fit the output's encoding.
TEST_F(ReportTargetTest, AFailedRowLeavesNoReport) {
  // Each table has one bad row and one named ok, with the bad one sometimes first and sometimes
  // last, so a failure must neither stop the rows after it nor undo those before it.
  const struct {
    const char* label;
    std::string table;
    std::string options;
    std::vector<std::string> reports;  // the folder's afterwards
  } kRows[] = {
      {"a name outside GBK",
       "name,max-hourly-flow\n\xF0\x9F\x98\x80,10\nok,10\n",
       "--output-encoding gbk",
       {"ok.txt"}},
      {"a byte-order mark in a cell",
       "name,max-hourly-flow\nok,10\nmarked\xEF\xBB\xBF,10\n",
       "--output-encoding gbk",
       {"ok.txt"}},
      {"a bad value", "name,max-hourly-flow\nbad,1e9\nok,10\n", "", {"ok.txt"}},
      {"an unknown fuel", "name,fuel\nbad,9\nok,1\n", "", {"ok.txt"}},
      {"a cell that is not text",
       "name,max-hourly-flow\nok,10\nbad\xFF,10\n",
       "--encoding utf-8",
       {"ok.txt"}},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.label);
    ScratchFolder folder;
    ASSERT_EQ(::mkdir(folder.Path("out").c_str(), 0755), 0);
    WriteBytes(folder.Path("cases.csv"), row.table);
    const int status =
        Shell("cd " + Quoted(folder.Path("")) +
              " && '" TAVO_CALC_PATH "' hotwater --batch cases.csv --report-dir out " +
              row.options + " >/dev/null 2>/dev/null");
    // One failed row makes the whole batch end with 1, even though the report of ok is written.
    EXPECT_EQ(status, 1);
    EXPECT_EQ(Names(folder.Path("out")), row.reports);
  }
}

// The bytes of a file, read whole by a fresh open, or nothing while the name does not exist.
std::optional<std::string> Peek(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  // Any failure to open counts as the name not existing.
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char chunk[4096];
  for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;) bytes.append(chunk, got);
  ::close(fd);
  return bytes;
}

// A reader polling the name of a report while it is made again and again never sees it empty
// or partial: the name appears only with the whole report.
TEST_F(ReportTargetTest, AReaderNeverSeesANewReportEmptyOrPartial) {
  constexpr int kCreations = 200;
  ScratchFolder folder;
  const std::string path = folder.Path("r.txt");
  std::atomic<bool> done{false};
  // Plain counters are enough: only the reader changes them, and the main thread reads them after
  // join.
  long reads = 0, empty = 0, partial = 0;
  // The thread uses this test's locals by reference. Nothing between here and join may return
  // early, which is why failed runs are counted instead of asserted: destroying a joinable thread
  // ends the process.
  std::thread reader([&] {
    while (!done) {
      const std::optional<std::string> bytes = Peek(path);
      if (!bytes) continue;
      ++reads;
      if (bytes->empty()) {
        ++empty;
      } else if (*bytes != report) {
        ++partial;
      }
    }
  });
  int failures = 0;
  for (int i = 0; i < kCreations; ++i) {
    // The file is removed after each run, so that each round creates the name anew instead of
    // replacing an existing report.
    failures += Shell(kReportCommand + Quoted(path) + " >/dev/null") != 0;
    ::unlink(path.c_str());
  }
  done = true;
  reader.join();
  std::cout << "polling reader: " << reads << " reads, " << empty << " empty, " << partial
            << " partial, over " << kCreations << " creations\n";
  EXPECT_EQ(failures, 0);
  // Without a single successful read, the zero counts below would prove nothing.
  EXPECT_GT(reads, 0);
  EXPECT_EQ(empty, 0);
  EXPECT_EQ(partial, 0);
}

// A batch killed at any moment leaves only whole reports: no empty file, no temporary.
TEST_F(ReportTargetTest, AKilledBatchLeavesOnlyWholeReports) {
  constexpr int kKills = 30;
  constexpr int kRows = 400;
  ScratchFolder folder;
  std::string table = "name,max-hourly-flow\n";
  for (int i = 0; i < kRows; ++i) table += "case " + std::to_string(i) + ",10\n";
  WriteBytes(folder.Path("cases.csv"), table);
  // The fixed seed repeats the same series of delays, though where in its work the process is hit
  // still varies from run to run.
  std::mt19937 random(20261224);
  int killed = 0, emptyFiles = 0, temporaries = 0, partial = 0, whole = 0;
  for (int k = 0; k < kKills; ++k) {
    // Each round has its own folder, so what one kill leaves is not counted again in the next.
    const std::string out = folder.Path("out" + std::to_string(k));
    ASSERT_EQ(::mkdir(out.c_str(), 0755), 0);
    const char* argv[] = {TAVO_CALC_PATH, "hotwater",  "--batch", "cases.csv",
                          "--report-dir", out.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child changes into the scratch folder, where the relative name cases.csv is found.
    posix_spawn_file_actions_addchdir_np(&actions, folder.Path("").c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(
        posix_spawn(&pid, TAVO_CALC_PATH, &actions, nullptr, const_cast<char**>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // Waits from 0 to 40 ms, so that kills fall before, during and perhaps after the writing of
    // reports.
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(random)));
    ::kill(pid, SIGKILL);
    int raw = 0;
    ASSERT_EQ(::waitpid(pid, &raw, 0), pid);
    // Counts only processes that the signal ended; a batch that finished first adds 0. After
    // waitpid returns, the child writes nothing more and the folder can be read at rest.
    killed += WIFSIGNALED(raw);
    for (const std::string& name : Names(out)) {
      const std::string bytes = ReadBytes(out + "/" + name);
      emptyFiles += bytes.empty();
      // The rows are named "case 0" to "case 399", so a name with a leading dot cannot be a
      // report.
      temporaries += name.starts_with(".");
      partial += !bytes.empty() && bytes != report;  // every row is the reference's case
      whole += bytes == report;
    }
  }
  std::cout << "kill -9: " << killed << " kills, " << emptyFiles << " empty files, " << temporaries
            << " temporaries, " << partial << " partial and " << whole << " whole reports left\n";
  // At least one batch must really have been killed. The number of whole reports is only printed,
  // because a kill may come before the first one.
  EXPECT_GT(killed, 0);
  EXPECT_EQ(emptyFiles, 0);
  EXPECT_EQ(temporaries, 0);
  EXPECT_EQ(partial, 0);
}

}  // namespace
