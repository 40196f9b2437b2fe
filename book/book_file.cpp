// Through CStdioFile's byte writes, which put the file in place only once it is complete.
#include "book/book_file.h"

#include "platform/core/text_file.h"

bool SaveBookFile(const std::string& path, std::string_view bytes, std::string& message) {
  CStdioFile file;
  if (file.Open(path)) {
    file.WriteBytes(bytes);
    if (file.Close()) return true;
  }
  message = file.ErrorText();
  return false;
}
