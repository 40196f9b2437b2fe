// The environment of every shell test, registered with GoogleTest before main runs: the test
// program's QApplication, and settings kept in a scratch folder instead of the user's own.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "tests/support/gui_application.h"

namespace {

class ShellTestEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    GuiApplication();
    m_settings = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_settings->isValid());
    // Windows' native settings are the registry, which no path moves: the shell's settings are
    // files there too while it is tested.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
      for (auto scope : {QSettings::UserScope, QSettings::SystemScope}) {
        QSettings::setPath(format, scope, m_settings->path());
      }
    }
  }
  void TearDown() override { m_settings.reset(); }

private:
  std::unique_ptr<QTemporaryDir> m_settings;
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ShellTestEnvironment);

}  // namespace
