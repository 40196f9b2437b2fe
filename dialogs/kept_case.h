// KeptCase: the inputs a tool was last closed with, kept for its next opening, in this run of
// the program and in later ones.
#pragma once

#include <map>
#include <optional>
#include <string>

// A case is the texts of a tool's fields and the indices of its choices, by key, as the form
// showed them when it closed. They are kept as they were, not judged: the tool reads each one
// back with the rules of its field, so that nothing kept can do more than leave that field at
// its opening value. Kept in the application's settings (QSettings with the names the
// application gave) under the tool's group, marked with the version of this format; a group of
// another version, a settings file that cannot be read or holds a malformed line, and a value
// that is no text all count as nothing kept.
class KeptCase {
public:
  explicit KeptCase(std::string group);
  // A case held in memory alone, never read from or written to the settings: the texts a form
  // shows, read back by the same rules.
  explicit KeptCase(std::map<std::string, std::string> texts);

  // The text kept under key; nothing when there is none. The settings are read on first use.
  std::optional<std::string> Text(const std::string& key);
  // The text read as a number field reads it; nothing when there is none or it is no number.
  std::optional<float> Float(const std::string& key);
  std::optional<int> Int(const std::string& key);

  // Replaces the kept case. Written to the settings at once; where they cannot be written, the
  // case is still kept for this run.
  void Keep(std::map<std::string, std::string> texts);

private:
  void Read();

  std::string m_group;  // empty for a case held in memory
  bool m_read = false;
  std::map<std::string, std::string> m_texts;
};
