// ProjectWriter: the project file's JSON text, written member by member with its indentation.
#pragma once

#include <string>
#include <string_view>

class ProjectWriter {
public:
  void BeginObject(std::string_view key);  // an empty key: the document, or an array's element
  void EndObject();
  void BeginArray(std::string_view key);
  void EndArray();
  void Add(std::string_view key, std::string_view text);  // a string, escaped as JSON needs
  void Add(std::string_view key, int value);
  // The shortest text that reads back as the same float; -0 as "-0.0" (JSON readers take "-0"
  // for the integer 0); infinities and NaN as strings (see FloatJson).
  void Add(std::string_view key, float value);

  // The whole text, with its line end; the writer is then done.
  std::string Finish();

private:
  void Member(std::string_view key);  // the comma, the line, the indentation and the key
  void Open(std::string_view key, char bracket);
  void Close(char bracket);

  std::string m_text;
  int m_depth = 0;
  bool m_first = true;  // nothing yet in the innermost open object or array
};

// A non-finite float's string: "inf", "-inf", "nan" for the NaN that a field's "nan" reads as,
// and "nan:XXXXXXXX" (its bits in hexadecimal) for any other NaN, so that every bit survives.
std::string FloatJson(float value);
