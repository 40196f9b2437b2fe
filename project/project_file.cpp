// The project file's text and its reading and saving; the reading through nlohmann/json's SAX
// parser, which keeps the byte offset of a syntax error and raises nothing through our reader.
#include "project/project_file.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/file_reader.h"
#include "platform/core/json_string.h"
#include "platform/core/save_reasons.h"
#include "platform/core/text_file.h"
#include "project/file_keys.h"
#include "project/project_reader.h"
#include "project/project_tool.h"
#include "project/project_writer.h"

namespace {

void AddInputs(ProjectWriter& writer, const Calculation& c) {
  writer.BeginObject("inputs");
  const ProjectTool& tool = ProjectToolOf(c);
  for (const InputKey& key : tool.inputKeys()) {
    if (key.mode >= 0 && key.mode != tool.mode(c)) continue;  // the mode's result
    if (key.number) {
      writer.Add(key.key, key.number(c));
    } else {
      writer.Add(key.key, key.whole(c));
    }
  }
  writer.EndObject();
}

// A linked input's source, by its identifier; nothing for a calculation of typed values alone,
// so that a project without links is written as before links were.
void AddLinks(ProjectWriter& writer, const Calculation& c) {
  if (c.flowSource == 0) return;
  writer.BeginObject("links");
  writer.Add(ProjectToolOf(c).flowInput, c.flowSource);
  writer.EndObject();
}

std::string SizeLimitText() { return "文件大于" + std::to_string(kMaxReadBytes >> 20) + " MiB"; }

std::string ReadFailure(const FileReadResult& read) {
  switch (read.error) {
    case FileReadError::IsFolder:
      return kFolderReason;
    case FileReadError::NotRegular:
      return kNotRegularReason;
    case FileReadError::TooLarge:
      return SizeLimitText();
    case FileReadError::SystemError:
    case FileReadError::None:
      break;
  }
  return read.reason;
}

std::string CannotOpen(const std::string& path, const std::string& why) {
  return "不能打开工程文件“" + ControlsEscaped(path) + "”：" + why;
}

}  // namespace

int ProjectFileVersion(const Project& project) {
  constexpr int kFirst = 1;
  constexpr int kSecond = 2;
  for (const InfoKey& key : InfoKeys()) {
    if (key.omittedWhenEmpty && !(project.info.*key.member).empty()) return kSecond;
  }
  int version = kFirst;
  for (const Calculation& c : project.calculations) {
    version = std::max(version, ProjectToolOf(c).since);
    if (c.id != 0 || c.flowSource != 0) version = std::max(version, kSecond);
  }
  return version;
}

std::string ProjectJson(const Project& project) {
  ProjectWriter writer;
  writer.BeginObject({});
  writer.Add("format", kProjectFormat);
  writer.Add("version", ProjectFileVersion(project));
  writer.BeginObject("project");
  for (const InfoKey& key : InfoKeys()) {
    const std::string& text = project.info.*key.member;
    if (!key.omittedWhenEmpty || !text.empty()) writer.Add(key.key, text);
  }
  writer.EndObject();
  writer.BeginArray("calculations");
  for (const Calculation& c : project.calculations) {
    writer.BeginObject({});
    writer.Add("name", c.name);
    writer.Add("tool", ProjectToolOf(c).name);
    if (c.id != 0) writer.Add("id", c.id);
    writer.Add("note", c.note);
    AddInputs(writer, c);
    AddLinks(writer, c);
    writer.EndObject();
  }
  writer.EndArray();
  writer.EndObject();
  return writer.Finish();
}

std::optional<Project> ParseProjectJson(std::string_view text, ProjectReadError& error) {
  if (text.size() > kMaxReadBytes) {
    error = {{}, SizeLimitText()};
    return std::nullopt;
  }
  if (text.empty()) {
    error = {{}, "文件是空的"};
    return std::nullopt;
  }
  ProjectReader reader(text);
  nlohmann::json::sax_parse(text.begin(), text.end(), &reader);
  return reader.Take(error);
}

std::string ReadErrorText(const ProjectReadError& error) {
  return error.place.empty() ? error.reason : error.place + "：" + error.reason;
}

std::optional<Project> ReadProjectFile(const std::string& path, std::string& message) {
  const FileReadResult read = ReadWholeFile(path);
  if (read.error != FileReadError::None) {
    message = CannotOpen(path, ReadFailure(read));
    return std::nullopt;
  }
  ProjectReadError error;
  std::optional<Project> project = ParseProjectJson(read.bytes, error);
  if (!project) {
    message = CannotOpen(path, ReadErrorText(error));
  }
  return project;
}

// The bound a file is read with is the one it is written with: nothing is saved that tavo
// would refuse to open. 16 MiB hold some 28,000 calculations of a typical size.
bool SaveProjectFile(const std::string& path, const Project& project, std::string& message) {
  const std::string text = ProjectJson(project);
  if (text.size() > kMaxReadBytes) {
    message = "不能保存工程文件“" + ControlsEscaped(path) + "”：它将有" +
              std::to_string(text.size()) + "字节，大于tavo能打开的" +
              std::to_string(kMaxReadBytes >> 20) + " MiB；请把计算分到几个工程中";
    return false;
  }
  CStdioFile file;
  if (file.Open(path)) {
    file.WriteBytes(text);
    if (file.Close()) return true;
  }
  message = file.ErrorText();
  return false;
}

bool HoldsAsFileName(const std::string& name) {
  return !name.empty() && name.find_first_of("/\\:*?\"<>|") == std::string::npos;
}
