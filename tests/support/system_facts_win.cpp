// What the file tests need to know of Windows.
#include "tests/support/system_facts.h"

#include "platform/core/windows_names.h"

std::optional<FullDevice> DeviceThatIsFull() { return std::nullopt; }

std::string MissingFolderReason() { return SystemErrorText(ERROR_PATH_NOT_FOUND); }
