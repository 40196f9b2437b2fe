// SaveFolder on POSIX: the folder opened once, O_DIRECTORY, its descriptor kept.
#include "platform/core/save_folder.h"

#include <fcntl.h>

#include <cerrno>
#include <system_error>

#include "platform/core/save_folder_native.h"

// Opens a folder into a descriptor that Native owns and closes; constructor and destructor stand
// here because unique_ptr needs the complete Native to delete it.
SaveFolder::SaveFolder() = default;
SaveFolder::~SaveFolder() = default;

SaveFolder::Failure SaveFolder::Open(const std::string& path) {
  m_native.reset();
  m_path = path;
  // c_str() would end at an embedded null: "a\0b" would open "a".
  if (path.find('\0') != std::string::npos) return std::generic_category().message(EINVAL);
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::generic_category().message(errno);
  m_native = std::make_unique<Native>(fd);
  return std::nullopt;
}

std::string SaveFolder::PathOf(const std::string& name) const { return m_path + "/" + name; }
