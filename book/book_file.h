// SaveBookFile: a finished book's bytes into its file through the trusted saver: whole or not at
// all, an earlier file kept whole when the save fails.
#pragma once

#include <string>
#include <string_view>

// False with `message` saying why, naming the file.
bool SaveBookFile(const std::string& path, std::string_view bytes, std::string& message);
