// One entry of a string table.
#pragma once

struct StringResource {
  int id;
  const char* text;  // UTF-8; a command's prompt, then optionally "\n" and its tooltip
};
