// The project file: UTF-8 JSON of a format name, its version, the project information and the
// calculations' inputs; written whole, read back with every value checked by its field's rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "project/project.h"

inline constexpr std::string_view kProjectFormat = "tavo-project";  // the file's "format"
inline constexpr int kProjectVersion = 2;  // the newest "version", read and written
inline constexpr std::string_view kProjectExtension = ".tavo";
inline constexpr std::string_view kProjectMimeType = "application/x-tavo-project";

// The whole file's text: two-space indented JSON ending in a line end. Every float is written
// as the shortest text that reads back as the same float; the values JSON has no number for
// are strings (see the README).
std::string ProjectJson(const Project& project);

// The "version" the file of a project is written with: 1 for a project that the first format can
// hold, so that it is written as that format wrote it and every earlier tavo opens it; 2 for one
// with what only the second has (a calculation of the design hourly demand, a link with its
// identifiers, a cover entry of the second), which an earlier tavo then refuses as a newer file's
// rather than as a damaged one.
int ProjectFileVersion(const Project& project);

// Where reading stopped and why. place is a path into the document
// ("calculations[2].inputs.hotTemp", the calculations counted from 0) or, for text that is
// not JSON, its line and column; empty for the file as a whole.
struct ProjectReadError {
  std::string place;
  std::string reason;
};

// The project of a file's text, or nothing with `error` at the first bad place: text that is
// not JSON, another format, a newer version, a missing, unknown or repeated key, or a value
// its field would not take.
std::optional<Project> ParseProjectJson(std::string_view text, ProjectReadError& error);
// "calculations[2].inputs.hotTemp：…": the place and the reason, as the messages quote them.
std::string ReadErrorText(const ProjectReadError& error);

// Files: read with a size bound, written through the trusted saver (whole or not at all).
// `message` is the full user-facing text naming the file and the first bad place. Paths are
// bytes as the system gives them.
std::optional<Project> ReadProjectFile(const std::string& path, std::string& message);
bool SaveProjectFile(const std::string& path, const Project& project, std::string& message);

// Whether a name (a project's, a calculation's) can stand as a file's name on every system:
// not empty and without the characters a folder path or a wildcard uses.
bool HoldsAsFileName(const std::string& name);
