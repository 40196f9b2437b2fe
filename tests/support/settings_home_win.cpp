// SettingsHome on Windows: the settings are the registry of the prefix or the machine the tests
// run on (under Wine the build's own prefix), which no environment moves; the tests that write
// settings keep them in files of their own (TemporarySettings).
#include "tests/support/settings_home.h"

SettingsHome::SettingsHome() = default;

SettingsHome::~SettingsHome() = default;

std::vector<std::string> SettingsHome::FilesWritten() const { return {}; }
