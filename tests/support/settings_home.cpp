// SettingsHome on POSIX: HOME and the XDG base folders, which Qt and every program started read.
#include "tests/support/settings_home.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// The folders where settings and data are kept; caches are no one's settings.
struct KeptFolder {
  const char* variable;
  const char* folder;  // under the home
};
constexpr KeptFolder kKept[] = {
    {"XDG_CONFIG_HOME", "/.config"},
    {"XDG_DATA_HOME", "/.local/share"},
    {"XDG_STATE_HOME", "/.local/state"},
};

std::string TemporaryFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string name =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/tavo-home-XXXXXX";
  return ::mkdtemp(name.data()) != nullptr ? name : std::string();
}

}  // namespace

SettingsHome::SettingsHome() : m_path(TemporaryFolder()) {
  // Without a folder of its own the test program must not run on the user's home.
  if (m_path.empty()) std::abort();
  ::setenv("HOME", m_path.c_str(), 1);
  ::setenv("XDG_CACHE_HOME", (m_path + "/.cache").c_str(), 1);
  for (const KeptFolder& kept : kKept) ::setenv(kept.variable, (m_path + kept.folder).c_str(), 1);
}

SettingsHome::~SettingsHome() {
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::string> SettingsHome::FilesWritten() const {
  std::vector<std::string> files;
  for (const KeptFolder& kept : kKept) {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(m_path + kept.folder, error), end;
         !error && it != end; it.increment(error)) {
      if (!it->is_directory()) files.push_back(it->path().string());
    }
  }
  return files;
}
