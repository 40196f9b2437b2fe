// FileIdentity of what Windows tells of an open file, for the Windows files that hold a handle.
#pragma once

#include <windows.h>

#include "platform/core/file_identity.h"

inline FileIdentity IdentityOfInformation(const BY_HANDLE_FILE_INFORMATION& info) {
  return {info.dwVolumeSerialNumber,
          (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}
