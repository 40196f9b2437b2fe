// ScratchFolder: a fresh folder for one test's files, removed with everything in it afterwards;
// and the small file helpers the file tests share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// A UTF-8 name as a path, so that a Chinese name is that name on Windows too (a plain string
// would be read in the system's ANSI code page there).
inline std::filesystem::path FileSystemPath(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

class ScratchFolder {
public:
  ScratchFolder() {
    // A folder made anew (create_directory refuses one that exists), mode 0777 less the umask.
    std::random_device random;
    for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
      const std::string path = testing::TempDir() + "tavo-" + std::to_string(random());
      std::error_code error;
      if (std::filesystem::create_directory(path, error)) m_path = path;
    }
    EXPECT_FALSE(m_path.empty()) << "cannot create a scratch folder in " << testing::TempDir();
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(FileSystemPath(m_path), ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string Path(const std::string& name) const { return m_path + "/" + name; }

  // The names in the folder, sorted: shows any file left behind beside the target.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(FileSystemPath(m_path))) {
      const std::u8string name = entry.path().filename().u8string();
      names.emplace_back(name.begin(), name.end());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

private:
  std::string m_path;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(FileSystemPath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(FileSystemPath(path), std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << "cannot write " << path;
}
