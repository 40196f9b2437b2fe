// The environment of every shell test, registered with GoogleTest before main runs: the test
// program's QApplication, and settings kept in a scratch folder instead of the user's own.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/gui_application.h"
#include "tests/support/temporary_settings.h"

namespace {

class ShellTestEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    GuiApplication();
    m_settings = std::make_unique<TemporarySettings>();
    ASSERT_TRUE(m_settings->IsValid());
  }
  void TearDown() override { m_settings.reset(); }

private:
  std::unique_ptr<TemporarySettings> m_settings;
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ShellTestEnvironment);

}  // namespace
