// A POSIX system names itself and its machine.
#include "tests/verification/platform_name.h"

#include <sys/utsname.h>

std::string PlatformName() {
  utsname name{};
  if (uname(&name) != 0) return "POSIX";
  return std::string(name.sysname) + " " + name.machine;
}
