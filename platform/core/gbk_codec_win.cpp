// EncodeGbk and GbkToUtf8 on Windows' code page 936, named here rather than taken from the
// system's settings, with the flags that refuse a character instead of putting a likeness or a
// default character in its place.
#include <windows.h>

#include <algorithm>

#include "platform/core/gbk.h"
#include "platform/core/gbk_codec.h"
#include "platform/core/utf16.h"

namespace {

constexpr UINT kGbkCodePage = 936;

const wchar_t* Wide(const std::u16string& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}

}  // namespace

std::optional<std::string> EncodeGbk(std::string_view utf8) {
  const std::optional<std::u16string> text = Utf8ToUtf16(utf8);
  if (!text) return std::nullopt;
  if (text->empty()) return std::string();
  const int length = static_cast<int>(text->size());
  std::string out(text->size() * 2, '\0');  // no UTF-16 unit takes more than two GBK bytes
  BOOL usedDefault = FALSE;
  const int written = ::WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, Wide(*text),
                                            length, out.data(), static_cast<int>(out.size()),
                                            nullptr, &usedDefault);
  if (written <= 0 || usedDefault) return std::nullopt;
  out.resize(static_cast<std::size_t>(written));
  return out;
}

std::optional<std::string> GbkToUtf8(std::string_view gbk) {
  if (gbk.empty()) return std::string();
  std::u16string text(gbk.size(), u'\0');  // one UTF-16 unit at most for each GBK byte
  const int written = ::MultiByteToWideChar(
      kGbkCodePage, MB_ERR_INVALID_CHARS, gbk.data(), static_cast<int>(gbk.size()),
      reinterpret_cast<wchar_t*>(text.data()), static_cast<int>(text.size()));
  if (written <= 0) return std::nullopt;
  text.resize(static_cast<std::size_t>(written));
  // GBK's user-defined areas, which Windows reads as private-use characters, are refused as
  // glibc refuses them.
  const auto privateUse = [](char16_t unit) { return unit >= 0xE000 && unit <= 0xF8FF; };
  if (std::any_of(text.begin(), text.end(), privateUse)) return std::nullopt;
  return Utf16ToUtf8(text);
}
