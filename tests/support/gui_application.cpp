// The one QApplication of a GUI test program.
#include "tests/support/gui_application.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace {

// The application must go before the program's static objects do: Qt's input devices, which it
// owns, unregister themselves from a static list on destruction.
class GuiApplicationEnvironment : public ::testing::Environment {
public:
  QApplication& Application() {
    if (m_application == nullptr) m_application = new QApplication(m_argc, m_argv);
    return *m_application;
  }
  void TearDown() override {
    delete m_application;
    m_application = nullptr;
  }

private:
  int m_argc = 1;
  char m_name[10] = "tavo-test";
  char* m_argv[2] = {m_name, nullptr};
  QApplication* m_application = nullptr;
};

}  // namespace

QApplication& GuiApplication() {
  // gtest owns and deletes the environment after TearDown.
  static GuiApplicationEnvironment* environment = static_cast<GuiApplicationEnvironment*>(
      ::testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment));
  return environment->Application();
}
