// CStdioFile: the text file the calculation report is written to (GBK, CR LF line ends), which
// replaces an existing file only once it is complete.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class CStdioFile {
public:
  CStdioFile();
  ~CStdioFile();  // a file not closed is discarded: its target stays as it was
  CStdioFile(const CStdioFile&) = delete;
  CStdioFile& operator=(const CStdioFile&) = delete;

  // Prepares to create or replace the file at path. A regular file (or a new one) is written
  // beside its place and moved there by Close, so that until then an existing file keeps every
  // byte; a device or a pipe is written directly. Fails, touching nothing, for a folder, a
  // read-only file and a path where no file can be made. Discards a file still open.
  bool Open(const std::string& path);

  // Writes a UTF-8 text as GBK, each "\n" as CR LF. After any failure, and when no file is
  // open, writes nothing: errors stay until the next Open.
  void WriteString(std::string_view utf8);

  // Writes bytes as they stand: no encoding, no line-end translation. Fails as WriteString does.
  void WriteBytes(std::string_view bytes);

  // Completes the file: flushes, syncs and moves it into its place. False when no file was
  // open or any step since Open failed; the earlier file is then left as it was.
  bool Close();

  // Drops the open file unfinished; its target stays as it was.
  void Discard();

  // What went wrong, as a sentence naming the file; empty while nothing has failed.
  std::string ErrorText() const;

private:
  struct Device;  // the Qt file behind it, kept out of this header

  bool Fail(const char* what, const std::string& reason);

  std::unique_ptr<Device> m_device;
  std::string m_path;
  std::string m_error;
};
