// Each character is shaped once per font through Qt's own fallback, as the PDF draws it: glyph 0
// is the face's "missing" box.
#include "app/book/book_glyphs.h"

#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include "app/book/book_layout.h"
#include "app/book/page_characters.h"
#include "platform/core/format.h"

namespace {

// A glyph of colour bitmaps alone (Noto Color Emoji's) has no outline for the PDF to embed:
// it would stand there as a blank.
bool Drawable(const QFont& font, char32_t character) {
  QTextLayout layout(QString::fromUcs4(&character, 1), font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  for (const QGlyphRun& run : runs) {
    for (quint32 glyph : run.glyphIndexes()) {
      if (glyph == 0 || run.rawFont().pathForGlyph(glyph).isEmpty()) return false;
    }
  }
  return !runs.isEmpty();
}

}  // namespace

std::u32string UndrawableCharacters(const BookLayout& layout, const PageCharacters& characters) {
  std::u32string missing;
  for (const auto& [font, c] : characters.InOrder()) {
    if (QChar::isSpace(c) || missing.find(c) != std::u32string::npos) continue;
    if (!Drawable(layout.Font(font), c)) missing += c;
  }
  return missing;
}

std::u32string UndrawableCharacters(const BookLayout& layout, const Book& book) {
  return UndrawableCharacters(layout, PageCharacters(layout, book));
}

std::string UndrawableCharactersNotice(const std::u32string& characters) {
  if (characters.empty()) return {};
  std::string codes;
  for (char32_t c : characters)
    codes += Format(codes.empty() ? "U+%s" : "、U+%s",
                    QString::number(c, 16).toUpper().rightJustified(4, u'0').toStdString().c_str());
  return Format("PDF 中有 %d 个字符没有字体能够画出（其文字仍在 PDF 中，可搜索、复制）：",
                static_cast<int>(characters.size())) +
         codes + "。";
}
