// Safe, distinct report names from the names of a batch's cases.
#include "cli/report_names.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxNameBytes = 200;  // well below the 255 of most file systems, with ".txt"

bool IsUnsafe(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F ||
         std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
}

// Windows' device names, which it takes for the device in any case, with any extension and with
// blanks before the extension ("con", "NUL.txt", "com1 .tar.gz").
bool IsDeviceName(std::string_view name) {
  std::string base(name.substr(0, name.find('.')));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  std::transform(base.begin(), base.end(), base.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
  return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) &&
         base[3] >= '0' && base[3] <= '9';
}

bool LooksLikeRowName(std::string_view name) {
  return name.starts_with("row-") && name.size() > 4 &&
         std::all_of(name.begin() + 4, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The name with what a file name cannot hold, on Linux or Windows, replaced: unsafe characters
// anywhere, a dot at the start (a hidden file, "." or ".."), a dot or a blank at the end
// (dropped by Windows); a device name gets a "_" before it.
std::string SafeName(std::string_view name) {
  std::string safe(name);
  std::replace_if(safe.begin(), safe.end(), IsUnsafe, '_');
  if (!safe.empty() && safe.front() == '.') safe.front() = '_';
  if (!safe.empty() && (safe.back() == '.' || safe.back() == ' ')) safe.back() = '_';
  if (IsDeviceName(safe)) safe.insert(0, "_");
  return safe;
}

}  // namespace

std::string ReportNames::Take(std::string_view name, long long row) {
  const std::string safe = SafeName(name);
  const bool usable = !safe.empty() && safe.size() <= kMaxNameBytes && !LooksLikeRowName(safe);
  if (usable && m_taken.insert(safe).second) return safe + ".txt";
  return "row-" + std::to_string(row) + ".txt";
}
