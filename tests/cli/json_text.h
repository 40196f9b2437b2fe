// JsonText: the text of one member of tavo-calc's JSON, for tests to compare.
#pragma once

#include <string>
#include <string_view>

// The value text of `key` in the object named `object` (tavo-calc nests one level deep), or at
// the top level, nested objects left out, when `object` is empty. Strings keep their quotes.
// Empty when there is no such member.
inline std::string JsonText(std::string_view json, std::string_view object, std::string_view key) {
  std::string scope;
  if (object.empty()) {
    int depth = 0;
    for (char c : json) {
      if (c == '{') ++depth;
      if (depth <= 1) scope += c;
      if (c == '}') --depth;
    }
  } else {
    const std::string open = "\"" + std::string(object) + "\":{";
    const std::size_t start = json.find(open);
    if (start == std::string_view::npos) return {};
    const std::string_view rest = json.substr(start + open.size());
    scope = rest.substr(0, rest.find('}'));
  }
  const std::string member = "\"" + std::string(key) + "\":";
  const std::size_t at = scope.find(member);
  if (at == std::string::npos) return {};
  const std::size_t from = at + member.size();
  return scope.substr(from, scope.find_first_of(",}", from) - from);
}
