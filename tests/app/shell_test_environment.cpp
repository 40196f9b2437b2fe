// The environment of every shell test, registered with GoogleTest before main runs: the test
// program's QApplication, and settings and data (a project's recovery copy) kept in scratch
// folders instead of the user's own.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "tests/support/gui_application.h"
#include "tests/support/temporary_settings.h"

namespace {

class ShellTestEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    // The data folder follows XDG_DATA_HOME where the system has one; elsewhere (Windows) it is
    // the test prefix's own.
    ASSERT_TRUE(m_data.isValid());
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    GuiApplication();
    m_settings = std::make_unique<TemporarySettings>();
    ASSERT_TRUE(m_settings->IsValid());
  }
  void TearDown() override { m_settings.reset(); }

private:
  std::unique_ptr<TemporarySettings> m_settings;
  QTemporaryDir m_data;
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ShellTestEnvironment);

}  // namespace
