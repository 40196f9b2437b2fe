// CStdioFile: the text file the calculation report is written to (GBK, CR LF line ends), which
// replaces an existing file only once it is complete; TextFileBytes: the bytes it holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/file_saver.h"

class SaveFolder;

// The bytes a text file holds for a UTF-8 text: GBK, each "\n" as CR LF. Nothing when the text
// is not valid UTF-8 or holds a character that GBK cannot represent.
std::optional<std::string> TextFileBytes(std::string_view utf8);

class CStdioFile {
public:
  CStdioFile();
  ~CStdioFile();  // a file not closed is discarded: its target stays as it was
  CStdioFile(const CStdioFile&) = delete;
  CStdioFile& operator=(const CStdioFile&) = delete;

  // Prepares to create or replace the file at path (bytes, never decoded). The name is resolved
  // once, by the kernel, with its symlink and permission rules. Until Close an existing file
  // keeps every byte, and a new one does not exist; after it the file keeps its owner, group,
  // mode, links, ACL and attributes.
  // A device or a pipe is written directly, and the same file as standard output or error
  // through that descriptor. Fails, touching nothing, for a folder, a read-only file, a pipe
  // without a reader and a path where no file can be made. Discards a file still open.
  bool Open(const std::string& path);

  // Prepares to create or replace the file `name` inside folder, never outside it: a name that
  // is a symlink, a device, a pipe, a folder or a file of several links fails, touching nothing.
  bool Open(const SaveFolder& folder, const std::string& name);

  // Writes a UTF-8 text as GBK, each "\n" as CR LF. After any failure, and when no file is
  // open, writes nothing: errors stay until the next Open.
  void WriteString(std::string_view utf8);

  // Writes bytes as they stand: no conversion, no line-end translation. Fails as WriteString.
  void WriteBytes(std::string_view bytes);

  // Completes the file: writes, syncs and puts it into its place. False when no file was open
  // or any step since Open failed; the earlier file is then left as it was.
  bool Close();

  // Drops the open file unfinished; its target stays as it was.
  void Discard();

  // What went wrong, as a sentence naming the file; empty while nothing has failed.
  std::string ErrorText() const;

private:
  bool Opened(const FileSaver::Failure& failure);
  bool Fail(const char* what, const std::string& reason);

  FileSaver m_saver;
  std::string m_path;
  std::string m_error;
};
