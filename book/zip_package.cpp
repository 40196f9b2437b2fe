// The archive written through minizip's file functions into a string instead of a file.
#include "book/zip_package.h"

#include <minizip/zip.h>

#include <algorithm>
#include <cstring>

// Keeps a zip archive in a string by giving minizip file functions that act on memory. The
// callbacks reach the Archive through their opaque pointer and treat `position` as the file offset
// into `bytes`. Parts go in one after another through Begin, Write and End, then Finish closes the
// archive and hands the bytes over. A failure sets `failed`, which makes the later calls fail too.
struct ZipPackage::Archive {
  std::string bytes;
  ZPOS64_T position = 0;
  zipFile zip = nullptr;
  bool failed = false;
};

namespace {

using Archive = ZipPackage::Archive;

Archive& Of(voidpf opaque) { return *static_cast<Archive*>(opaque); }

voidpf Open(voidpf opaque, const void*, int) { return opaque; }

uLong Read(voidpf, voidpf, void*, uLong) { return 0; }  // the writer never reads back

uLong WriteBytes(voidpf opaque, voidpf, const void* buffer, uLong size) {
  Archive& a = Of(opaque);
  const std::size_t end = a.position + size;
  // Grows only when needed, because minizip seeks back to complete an entry's header and the bytes
  // after it must stay. With 100 bytes held, 4 bytes written at position 10 end at 14 and the size
  // remains 100.
  if (a.bytes.size() < end) a.bytes.resize(end);
  std::memcpy(a.bytes.data() + a.position, buffer, size);
  a.position = end;
  return size;
}

ZPOS64_T Tell(voidpf opaque, voidpf) { return Of(opaque).position; }

long Seek(voidpf opaque, voidpf, ZPOS64_T offset, int origin) {
  Archive& a = Of(opaque);
  const ZPOS64_T base = origin == ZLIB_FILEFUNC_SEEK_SET   ? 0
                        : origin == ZLIB_FILEFUNC_SEEK_CUR ? a.position
                                                           : a.bytes.size();
  a.position = base + offset;
  return 0;
}

int Close(voidpf, voidpf) { return 0; }
int Error(voidpf, voidpf) { return 0; }

}  // namespace

ZipPackage::ZipPackage() : m_archive(std::make_unique<Archive>()) {
  zlib_filefunc64_def functions{};
  functions.zopen64_file = Open;
  functions.zread_file = Read;
  functions.zwrite_file = WriteBytes;
  functions.ztell64_file = Tell;
  functions.zseek64_file = Seek;
  functions.zclose_file = Close;
  functions.zerror_file = Error;
  // The Archive lives on the heap, so this pointer holds for as long as minizip calls back.
  functions.opaque = m_archive.get();
  m_archive->zip = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &functions);
  m_archive->failed = m_archive->zip == nullptr;
}

ZipPackage::~ZipPackage() {
  // The handle is still open if Finish was not called or gave up on an earlier failure. Closing
  // may write into `bytes`, which outlives this body.
  if (m_archive->zip) zipClose(m_archive->zip, nullptr);
}

bool ZipPackage::Add(const std::string& name, std::string_view bytes) {
  return Begin(name) && Write(bytes) && End();
}

bool ZipPackage::Begin(const std::string& name) {
  Archive& a = *m_archive;
  if (a.failed) return false;
  zip_fileinfo info{};
  info.tmz_date.tm_year = 1980;
  info.tmz_date.tm_mday = 1;
  a.failed = zipOpenNewFileInZip64(a.zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                   Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0) != ZIP_OK;
  return !a.failed;
}

bool ZipPackage::Write(std::string_view bytes) {
  Archive& a = *m_archive;
  // zipWriteInFileInZip takes at most 4 GiB at once; a piece is far smaller, but say so.
  for (std::size_t at = 0; !a.failed && at < bytes.size();) {
    // The length parameter is unsigned, so pieces stop at 1 GiB: 2.5 GiB goes as 1, 1 and 0.5 GiB.
    const unsigned chunk =
        static_cast<unsigned>(std::min<std::size_t>(bytes.size() - at, 1u << 30));
    a.failed = zipWriteInFileInZip(a.zip, bytes.data() + at, chunk) != ZIP_OK;
    at += chunk;
  }
  return !a.failed;
}

bool ZipPackage::End() {
  Archive& a = *m_archive;
  if (!a.failed) a.failed = zipCloseFileInZip(a.zip) != ZIP_OK;
  return !a.failed;
}

std::optional<std::string> ZipPackage::Finish() {
  Archive& a = *m_archive;
  if (a.failed) return std::nullopt;
  // Closing writes the central directory through WriteBytes, so it must come before the bytes are
  // moved out.
  const int closed = zipClose(a.zip, nullptr);
  // Clearing the spent handle keeps the destructor from closing it twice.
  a.zip = nullptr;
  a.failed = true;  // nothing more can be added
  if (closed != ZIP_OK) return std::nullopt;
  return std::move(a.bytes);
}
