// SaveFolder::Native on POSIX: the folder's descriptor, for the saver's *at calls.
#pragma once

#include <unistd.h>

#include "platform/core/save_folder.h"

struct SaveFolder::Native {
  explicit Native(int folder) : fd(folder) {}
  ~Native() { ::close(fd); }
  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;

  const int fd;
};
