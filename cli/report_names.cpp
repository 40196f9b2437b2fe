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

bool LooksLikeRowName(std::string_view name) {
  return name.starts_with("row-") && name.size() > 4 &&
         std::all_of(name.begin() + 4, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The name with what a file name cannot hold replaced: unsafe characters anywhere, a dot at the
// start (a hidden file, "." or ".."), a dot or a blank at the end (dropped by Windows).
std::string SafeName(std::string_view name) {
  std::string safe(name);
  std::replace_if(safe.begin(), safe.end(), IsUnsafe, '_');
  if (!safe.empty() && safe.front() == '.') safe.front() = '_';
  if (!safe.empty() && (safe.back() == '.' || safe.back() == ' ')) safe.back() = '_';
  return safe;
}

}  // namespace

std::string ReportNames::Take(std::string_view name, long long row) {
  const std::string safe = SafeName(name);
  const bool usable = !safe.empty() && safe.size() <= kMaxNameBytes && !LooksLikeRowName(safe);
  if (usable && m_taken.insert(safe).second) return safe + ".txt";
  return "row-" + std::to_string(row) + ".txt";
}
