// LocaleGuard: switches the process to a named locale for one test and back to "C" after it.
#pragma once

class LocaleGuard {
public:
  // name: a POSIX locale name ("de_DE.UTF-8"). On POSIX sets LC_ALL in the environment and then
  // setlocale(LC_ALL, ""), as a Qt application does; on Windows, whose C library takes no
  // locale from the environment, sets the same language and country by Windows' name for them.
  explicit LocaleGuard(const char* name);
  ~LocaleGuard();
  LocaleGuard(const LocaleGuard&) = delete;
  LocaleGuard& operator=(const LocaleGuard&) = delete;

  bool Active() const { return m_active; }

private:
  bool m_active = false;
};
