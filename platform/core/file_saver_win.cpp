// FileSaver on Windows' calls, the name as UTF-16 in its long form: the new content goes to a
// temporary file in the target's folder, flushed, and then takes the target's place whole, by
// ReplaceFileW over an existing file and MoveFileExW for a new one. Inside a held report folder
// the name is looked at as it stands: a link or junction there is never followed.
#include <windows.h>

#include <algorithm>
#include <random>

#include "platform/core/file_identity_win.h"
#include "platform/core/file_saver.h"
#include "platform/core/file_system_calls_win.h"
#include "platform/core/save_folder_native_win.h"
#include "platform/core/save_reasons.h"
#include "platform/core/utf16.h"
#include "platform/core/windows_handle.h"
#include "platform/core/windows_names.h"

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// What a replaced file passes on of its attributes, set on the new content before it takes the
// name rather than left to ReplaceFileW (Wine's keeps none of them).
constexpr DWORD kCarriedAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
    FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

std::string LastErrorText() { return SystemErrorText(::GetLastError()); }

// The name of the folder that holds path (a long path, so always with a backslash).
std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.rfind(L'\\')); }

std::wstring TemporaryName(const std::wstring& folder, std::random_device& random) {
  constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
  std::wstring name = folder + L"\\.tv";
  for (int i = 0; i < 6; ++i) name += kLetters[random() % (std::size(kLetters) - 1)];
  return name;
}

}  // namespace

struct FileSaver::State {
  explicit State(FileSystemCalls* given) : calls(given != nullptr ? *given : ownCalls) {}
  ~State() { Discard(); }
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  Failure Open(const std::string& path);
  Failure OpenIn(const SaveFolder& folder, const std::string& name);
  Failure Write(std::string_view bytes);
  Failure Commit();
  void Discard();
  bool IsOpen() const { return m_temporary.valid(); }

  Failure OpenTarget(std::wstring target, DWORD openFlags);
  Failure CheckExisting(DWORD attributes, DWORD openFlags);
  Failure CreateTemporary();
  Failure PutInPlace();
  bool IsStillTheTarget() const;

  FileSystemCalls ownCalls;  // the real calls, when no others were given
  FileSystemCalls& calls;
  std::wstring m_target;         // the target's long path
  bool m_exists = false;         // the target was there at Open: it is replaced
  DWORD m_attributes = 0;        // the target's attributes at Open, that the new content takes
  FileIdentity m_identity;       // what the target was at Open, to recognise it again
  std::wstring m_temporaryName;  // the temporary file, while it exists
  WindowsHandle m_temporary;
};

FileSaver::Failure FileSaver::State::Open(const std::string& path) {
  Discard();
  const std::optional<std::wstring> target = LongPathOf(path);
  if (!target) return SystemErrorText(ERROR_INVALID_NAME);
  if (IsDevicePath(*target)) return kDeviceReason;
  return OpenTarget(*target, FILE_ATTRIBUTE_NORMAL);
}

FileSaver::Failure FileSaver::State::OpenIn(const SaveFolder& folder, const std::string& name) {
  Discard();
  if (!folder.IsOpen()) return SystemErrorText(ERROR_INVALID_HANDLE);
  // One plain name: no folder, no stream ("a:b"), not "." or "..", no device ("CON").
  const bool plain = !name.empty() && name != "." && name != ".." &&
                     name.find_first_of(std::string_view("/\\:\0", 4)) == std::string::npos;
  if (!plain) return SystemErrorText(ERROR_INVALID_NAME);
  const std::optional<std::wstring> alone = LongPathOf(name);
  if (!alone) return SystemErrorText(ERROR_INVALID_NAME);
  if (IsDevicePath(*alone)) return kDeviceReason;
  // A name Windows would take for another (a trailing dot or blank dropped) is no name of its own.
  const std::wstring wide = alone->substr(alone->rfind(L'\\') + 1);
  const std::optional<std::u16string> given = Utf8ToUtf16(name);
  if (!given || std::wstring(given->begin(), given->end()) != wide)
    return SystemErrorText(ERROR_INVALID_NAME);
  return OpenTarget(folder.native().path + L"\\" + wide, FILE_FLAG_OPEN_REPARSE_POINT);
}

// openFlags: FILE_FLAG_OPEN_REPARSE_POINT where a link at the name is refused, not followed.
FileSaver::Failure FileSaver::State::OpenTarget(std::wstring target, DWORD openFlags) {
  m_target = std::move(target);
  const DWORD attributes = ::GetFileAttributesW(m_target.c_str());
  m_exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (!m_exists && ::GetLastError() != ERROR_FILE_NOT_FOUND) return LastErrorText();
  if (m_exists) {
    if (Failure failure = CheckExisting(attributes, openFlags)) return failure;
  }
  return CreateTemporary();
}

// Whether the existing target is a file this save may replace: opened for writing as the save
// would, which also finds a program holding it without sharing.
FileSaver::Failure FileSaver::State::CheckExisting(DWORD attributes, DWORD openFlags) {
  const bool followsLinks = (openFlags & FILE_FLAG_OPEN_REPARSE_POINT) == 0;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 && !followsLinks) return kSymlinkReason;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return kFolderReason;
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return kReadOnlyReason;
  m_attributes = attributes & kCarriedAttributes;
  const WindowsHandle target(::CreateFileW(m_target.c_str(), GENERIC_WRITE, kShareAll, nullptr,
                                           OPEN_EXISTING, openFlags, nullptr));
  if (!target.valid()) return LastErrorText();
  if (::GetFileType(target.get()) != FILE_TYPE_DISK) return kNotRegularReason;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(target.get(), &info)) return LastErrorText();
  // Changed between the look and the open: a link or a folder put under the name.
  if ((info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0)
    return kMovedReason;
  // A new file under this name would part it from its other names.
  if (info.nNumberOfLinks > 1) return kLinkedReason;
  m_identity = IdentityOfInformation(info);
  return std::nullopt;
}

FileSaver::Failure FileSaver::State::CreateTemporary() {
  constexpr int kAttempts = 64;
  std::random_device random;
  const std::wstring folder = FolderOf(m_target);
  for (int i = 0; i < kAttempts; ++i) {
    const std::wstring name = TemporaryName(folder, random);
    m_temporary.Reset(::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (m_temporary.valid()) {
      m_temporaryName = name;
      return std::nullopt;
    }
    if (::GetLastError() != ERROR_FILE_EXISTS) break;
  }
  const Failure failure = LastErrorText();
  Discard();
  return failure;
}

FileSaver::Failure FileSaver::State::Write(std::string_view bytes) {
  if (!IsOpen()) return SystemErrorText(ERROR_INVALID_HANDLE);
  while (!bytes.empty()) {
    const DWORD size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!calls.Write(m_temporary.get(), bytes.data(), size, &written) || written == 0) {
      const Failure failure = LastErrorText();
      Discard();
      return failure;
    }
    bytes.remove_prefix(written);
  }
  return std::nullopt;
}

FileSaver::Failure FileSaver::State::Commit() {
  if (!IsOpen()) return SystemErrorText(ERROR_INVALID_HANDLE);
  Failure failure = PutInPlace();
  Discard();
  return failure;
}

FileSaver::Failure FileSaver::State::PutInPlace() {
  // A late write error (a full disk) shows only here.
  if (!calls.Flush(m_temporary.get())) return LastErrorText();
  m_temporary.Close();
  if (m_exists) {
    if (!IsStillTheTarget()) return kMovedReason;
    if (m_attributes != 0 && !::SetFileAttributesW(m_temporaryName.c_str(), m_attributes)) {
      return LastErrorText();
    }
    // The replaced file's ACL, attributes, streams and creation time pass to the new content.
    if (!calls.Replace(m_target.c_str(), m_temporaryName.c_str())) return LastErrorText();
  } else if (!calls.Move(m_temporaryName.c_str(), m_target.c_str(), MOVEFILE_WRITE_THROUGH)) {
    // A file made under the name meanwhile is not replaced.
    return ::GetLastError() == ERROR_ALREADY_EXISTS ? kTakenReason : LastErrorText();
  }
  m_temporaryName.clear();
  return std::nullopt;
}

bool FileSaver::State::IsStillTheTarget() const {
  const WindowsHandle target(::CreateFileW(m_target.c_str(), FILE_READ_ATTRIBUTES, kShareAll,
                                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                           nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  return target.valid() && ::GetFileInformationByHandle(target.get(), &info) &&
         IdentityOfInformation(info) == m_identity;
}

void FileSaver::State::Discard() {
  m_temporary.Close();
  if (!m_temporaryName.empty()) ::DeleteFileW(m_temporaryName.c_str());
  m_temporaryName.clear();
}

FileSaver::FileSaver() : m_state(std::make_unique<State>(nullptr)) {}

FileSaver::FileSaver(FileSystemCalls& calls) : m_state(std::make_unique<State>(&calls)) {}

FileSaver::~FileSaver() = default;

FileSaver::Failure FileSaver::Open(const std::string& path) { return m_state->Open(path); }

FileSaver::Failure FileSaver::OpenIn(const SaveFolder& folder, const std::string& name) {
  return m_state->OpenIn(folder, name);
}

FileSaver::Failure FileSaver::Write(std::string_view bytes) { return m_state->Write(bytes); }

FileSaver::Failure FileSaver::Commit() { return m_state->Commit(); }

void FileSaver::Discard() { m_state->Discard(); }

bool FileSaver::IsOpen() const { return m_state->IsOpen(); }
