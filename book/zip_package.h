// ZipPackage: a zip archive built in memory through zlib's minizip, for the parts of an Office
// Open XML package.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class ZipPackage {
public:
  ZipPackage();
  ~ZipPackage();
  ZipPackage(const ZipPackage&) = delete;
  ZipPackage& operator=(const ZipPackage&) = delete;

  // Adds the part `name` ("word/document.xml"), deflated, dated 1980-01-01 so that the same book
  // gives the same bytes. False when minizip refused it; the package is then spoilt.
  bool Add(const std::string& name, std::string_view bytes);
  // The same in pieces: Begin the part, Write its bytes in as many pieces as come, End it.
  bool Begin(const std::string& name);
  bool Write(std::string_view bytes);
  bool End();

  // The archive's bytes, with its central directory; nothing after any failure.
  std::optional<std::string> Finish();

  struct Archive;  // the bytes so far and minizip's handle; minizip's file functions reach it

private:
  std::unique_ptr<Archive> m_archive;
};
