// The program's texts, gathered from the string literals of its sources.
#include "tests/support/program_texts.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The folders whose texts reach a report, a note, a message or the output.
const char* const kTextFolders[] = {"res", "dialogs",       "hotwater",     "report", "cli",
                                    "app", "platform/core", "platform/gui", "orifice"};

}  // namespace

// Makes one pass from left to right. Each branch leaves i on the last character of what it
// consumed, so the loop's own ++i moves to the first unread one. Adjacent literals stay separate
// entries, and empty ones are kept.
std::vector<std::string> StringLiterals(const std::string& source) {
  std::vector<std::string> literals;
  for (size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    if (source.compare(i, 2, "//") == 0) {
      i = source.find('\n', i);
      if (i == std::string::npos) break;
    } else if (source.compare(i, 2, "/*") == 0) {
      i = source.find("*/", i + 2);
      if (i == std::string::npos) break;
      ++i;
    } else if (c == 'R' && i + 1 < source.size() && source[i + 1] == '"') {
      // For R"x(a)x" the closing mark is built as )x" and the text is a; i ends on the final
      // quote.
      const size_t open = source.find('(', i + 2);
      const std::string close = ")" + source.substr(i + 2, open - i - 2) + "\"";
      const size_t end = source.find(close, open);
      literals.push_back(source.substr(open + 1, end - open - 1));
      i = end + close.size() - 1;
    } else if (c == '"' || c == '\'') {
      // Character literals are scanned too, though not kept, so that '"' does not open a string.
      std::string text;
      for (++i; i < source.size() && source[i] != c; ++i) {
        if (source[i] != '\\') {
          text += source[i];
          continue;
        }
        // Consuming the character after the backslash here keeps an escaped quote from ending the
        // literal.
        const char escaped = source[++i];
        if (escaped == 'n') text += '\n';
        if (escaped == 't') text += '\t';
        if (escaped == '"' || escaped == '\\' || escaped == '\'') text += escaped;
      }
      if (c == '"') literals.push_back(text);
    }
  }
  return literals;
}

std::vector<std::string> ProgramTexts(const std::string& sourceDir) {
  std::vector<std::string> texts;
  for (const char* folder : kTextFolders) {
    const std::filesystem::path path = std::filesystem::path(sourceDir) / folder;
    // Iterating a folder that does not exist would throw.
    if (!std::filesystem::exists(path)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string source{std::istreambuf_iterator<char>(in), {}};
      for (std::string& text : StringLiterals(source)) texts.push_back(std::move(text));
    }
  }
  return texts;
}

