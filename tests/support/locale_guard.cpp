// LocaleGuard on POSIX: through the environment, as a program started under that locale.
#include "tests/support/locale_guard.h"

#include <clocale>
#include <cstdlib>
#include <string>

LocaleGuard::LocaleGuard(const char* name) {
  ::setenv("LC_ALL", name, 1);
  const char* set = std::setlocale(LC_ALL, "");
  m_active = set != nullptr && std::string(set) == name;
}

LocaleGuard::~LocaleGuard() {
  ::unsetenv("LC_ALL");
  std::setlocale(LC_ALL, "C");
}
