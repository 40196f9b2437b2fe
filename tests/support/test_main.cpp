// The main of every test program: its tests run in a home of their own, and a test that wrote
// where the user's own settings or data go fails the run.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/settings_home.h"

int main(int argc, char** argv) {
  const SettingsHome home;
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  const std::vector<std::string> written = home.FilesWritten();
  for (const std::string& file : written) {
    std::fprintf(stderr, "written where the user's own settings or data go: %s\n", file.c_str());
  }
  return written.empty() ? status : 1;
}
