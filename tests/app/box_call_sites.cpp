// BoxCallSites: a line-by-line reading of the sources in the house's layout: a function's
// definition starts at the margin (two spaces in, in a class), its body is indented.
#include "tests/app/box_call_sites.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <vector>

namespace {

const std::regex kOpener(
    R"(\b(MessageBox|ColumnMessageBox|FieldPrompt|AskChoice|EnterText|Notice|ChooseSaveFile|)"
    R"(ChooseOpenFile|DoModal|ExecPrintDialog|ExecPreview|ExecPageSetup|exec)\s*\()");
// The UI service's boxes are asked of it by the names the house gives it (m_ui, ui, Ui()), or
// by a dialog of its own (CDialog's MessageBox); another object's Notice() is no box.
const std::set<std::string> kServiceCalls = {"MessageBox",  "ColumnMessageBox", "FieldPrompt",
                                             "AskChoice",   "EnterText",        "Notice",
                                             "ChooseSaveFile"};
// exec() runs a dialog, except a menu's (a popup, no box) and an event loop's.
const std::regex kNoDialog(R"((\bloop|\bmenu|Application)(\.|->|::)$)");
const std::regex kUiService(R"((\bui|\bm_ui|Ui\(\))(\.|->)$)");
// A progress dialog shows itself once its work takes long enough, without exec().
const std::regex kProgressDialog(R"(\b(QProgressDialog)\s+\w+\s*[({]|\bnew\s+(QProgressDialog)\b)");
// A definition's first line: a return type and the (qualified) name, or a constructor's name;
// in a header, two spaces in as well, in its class.
const std::regex kDefinition(
    R"(^(?:(?:[A-Za-z_][\w:<>*&,]*\s+)+~?([A-Za-z_][\w:]*)|(\w+::(\w+)::\3))\s*\()");
const std::regex kMemberDefinition(
    R"(^  (?:(?:[A-Za-z_][\w:<>*&,]*\s+)+~?([A-Za-z_][\w:]*)|(\w+::(\w+)::\3))\s*\()");
const std::regex kStatement(R"(^\s*(return|else|if|for|while|switch|case|new|delete)\b)");

// The function a definition line names, or nothing for a line of another kind.
std::string DefinedFunction(const std::string& code, bool header) {
  const std::size_t end = code.find_last_not_of(" \t\r");
  std::smatch name;
  if (end == std::string::npos || code[end] == ';' || std::regex_search(code, kStatement) ||
      !(std::regex_search(code, name, kDefinition) ||
        (header && std::regex_search(code, name, kMemberDefinition)))) {
    return {};
  }
  return name[1].matched ? name[1].str() : name[2].str();
}

// A call, not a declaration: alone, after a member access, an operator or a keyword; never
// after a type.
bool IsCall(const std::string& before) {
  const std::size_t last = before.find_last_not_of(" \t");
  if (last == std::string::npos) return true;
  const std::string_view head(before.data(), last + 1);
  if (head.ends_with('.') || head.ends_with("->") || head.ends_with("return") ||
      head.ends_with("else")) {
    return true;
  }
  const char c = head.back();
  return !(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '>' || c == '*' ||
           c == '&');
}

bool OpensABox(const std::string& called, const std::string& before) {
  if (called == "exec") return !std::regex_search(before, kNoDialog);
  if (!kServiceCalls.contains(called)) return true;
  const std::size_t last = before.find_last_not_of(" \t");
  const bool member = last != std::string::npos && (before[last] == '.' || before[last] == '>');
  return !member || std::regex_search(before.substr(0, last + 1), kUiService);
}

void ReadFile(const std::filesystem::path& file, const std::string& name,
              std::map<std::string, int>& sites) {
  std::ifstream in(file);
  const bool header = file.extension() == ".h";
  std::string function;
  for (std::string line; std::getline(in, line);) {
    std::string body = line.substr(0, line.find("//"));
    if (const std::string defined = DefinedFunction(body, header); !defined.empty()) {
      function = defined;
      // Only a body on the definition's own line holds calls.
      const std::size_t open = body.find('{');
      body = open == std::string::npos ? std::string() : body.substr(open);
    }
    for (auto it = std::sregex_iterator(body.begin(), body.end(), kOpener);
         it != std::sregex_iterator(); ++it) {
      const std::string called = (*it)[1].str();
      const std::string before = body.substr(0, static_cast<std::size_t>(it->position()));
      if (IsCall(before) && OpensABox(called, before)) ++sites[name + " " + function + " " + called];
    }
    if (std::regex_search(body, kProgressDialog)) ++sites[name + " " + function + " QProgressDialog"];
  }
}

}  // namespace

std::map<std::string, int> BoxCallSites(const std::string& sourceDir) {
  std::map<std::string, int> sites;
  const std::filesystem::path root(sourceDir);
  for (const char* folder : {"app", "dialogs", "platform"}) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::string extension = entry.path().extension().string();
      if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) {
        files.push_back(entry.path());
      }
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      ReadFile(file, file.lexically_relative(root).generic_string(), sites);
    }
  }
  return sites;
}
