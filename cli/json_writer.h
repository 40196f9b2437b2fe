// JsonWriter: one JSON object built key by key, numbers as the shortest text that reads back.
#pragma once

#include <string>
#include <string_view>

class JsonWriter {
public:
  JsonWriter();
  // Builds the object in `room`, whatever it holds, so that a writer of many objects keeps
  // the string Finish gave it and its capacity from one object to the next.
  explicit JsonWriter(std::string room);

  // Keys and string values are the program's own identifiers: plain ASCII, nothing to escape.
  void Add(std::string_view key, float value);   // a record field
  void Add(std::string_view key, double value);  // a working value
  void Add(std::string_view key, int value);
  void Add(std::string_view key, long long value);  // a count
  void Add(std::string_view key, std::string_view text);
  // A string of the user's (a case's name, a message quoting a cell): escaped as JSON needs.
  void AddText(std::string_view key, std::string_view text);
  void AddNull(std::string_view key);
  void BeginObject(std::string_view key);
  void EndObject();
  // An array of plain identifiers or of objects: AddElement for the one, BeginObject() for the
  // other.
  void BeginArray(std::string_view key);
  void EndArray();
  void AddElement(std::string_view identifier);
  void BeginObject();  // an array's next element

  // The whole object; the writer is then done.
  std::string Finish();

private:
  void Key(std::string_view key);
  void Separate();  // the comma before every member or element but the first
  void Quote(std::string_view identifier);

  std::string m_text;
  bool m_first = true;  // no member yet in the innermost open object or array
};
