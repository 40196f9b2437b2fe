// LocaleGuard on Windows: the C library's locale set by name directly. Its names differ from
// POSIX ones; the language and country part ("de_DE") is one it takes.
#include "tests/support/locale_guard.h"

#include <clocale>
#include <string>

LocaleGuard::LocaleGuard(const char* name) {
  const std::string languageAndCountry = std::string(name).substr(0, std::string(name).find('.'));
  m_active = std::setlocale(LC_ALL, languageAndCountry.c_str()) != nullptr;
}

LocaleGuard::~LocaleGuard() { std::setlocale(LC_ALL, "C"); }
