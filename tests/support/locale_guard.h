// LocaleGuard: switches the process to a named locale for one test and back to "C" after it.
#pragma once

#include <clocale>
#include <cstdlib>
#include <string>

class LocaleGuard {
public:
  // Sets LC_ALL in the environment and then setlocale(LC_ALL, ""), as a Qt application does.
  explicit LocaleGuard(const char* name) {
    ::setenv("LC_ALL", name, 1);
    const char* set = std::setlocale(LC_ALL, "");
    m_active = set != nullptr && std::string(set) == name;
  }
  ~LocaleGuard() {
    ::unsetenv("LC_ALL");
    std::setlocale(LC_ALL, "C");
  }
  LocaleGuard(const LocaleGuard&) = delete;
  LocaleGuard& operator=(const LocaleGuard&) = delete;

  bool Active() const { return m_active; }

private:
  bool m_active = false;
};
