// Each character is shaped once per font through Qt's own fallback, as the PDF draws it: glyph 0
// is the face's "missing" box.
#include "app/book/book_glyphs.h"

#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <set>
#include <utility>

#include "app/book/book_layout.h"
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

std::u32string UndrawableCharacters(const BookLayout& layout, const Book& book) {
  std::set<std::pair<BookFont, char32_t>> seen;
  std::u32string missing;
  for (std::size_t p = 0; p < layout.Pages().size(); ++p) {
    std::vector<PageText> texts = layout.Pages()[p].texts;
    for (PageText& margin : MarginTexts(layout, book, p)) texts.push_back(std::move(margin));
    for (const PageText& text : texts) {
      for (char32_t c : text.text.toUcs4()) {
        if (QChar::isSpace(c) || !seen.insert({text.font, c}).second) continue;
        if (!Drawable(layout.Font(text.font), c) && missing.find(c) == std::u32string::npos) {
          missing += c;
        }
      }
    }
  }
  return missing;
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
