// Qt's writer maps each glyph of a font back to the lowest code point of the Basic Multilingual
// Plane that has it: a CJK face answers "⽔" (a Kangxi radical) for 水, and gives nothing for a
// character beyond the plane (𠮷, emoji). Each map is written anew: a glyph's code point becomes
// the character the layout drew with that glyph, and a glyph without one takes the next
// character beyond the plane that the layout drew in that face, in the order the pages draw
// them, the order in which the writer numbers the glyphs.
#include "app/book/book_pdf_navigation.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <map>
#include <set>

#include "app/book/book_layout.h"
#include "app/book/page_characters.h"
#include "app/book/pdf_update.h"

namespace {

constexpr double kPointsPerDot = 72.0 / BookLayout::kDotsPerInch;

QByteArray Number(double value) { return QByteArray::number(value, 'f', 2); }
QByteArray Ref(int number) { return QByteArray::number(number) + " 0 R"; }

// Inserts entries before a dictionary's closing ">>".
QByteArray WithEntries(QByteArray dictionary, const QByteArray& entries) {
  const qsizetype end = dictionary.lastIndexOf(">>");
  return end < 0 ? dictionary : dictionary.insert(end, entries);
}

QByteArray Destination(int page, double pageHeight, double top) {
  return "[" + Ref(page) + " /XYZ 0 " + Number(pageHeight - top * kPointsPerDot) + " 0]";
}

double PageHeight(const QByteArray& page) {
  const qsizetype box = page.indexOf("/MediaBox");
  const QList<QByteArray> numbers =
      page.mid(page.indexOf('[', box) + 1, page.indexOf(']', box) - page.indexOf('[', box) - 1)
          .simplified()
          .split(' ');
  return numbers.size() == 4 ? numbers[3].toDouble() : 842;
}

// The file's pages: their object numbers and heights in points, in order.
struct FilePages {
  std::vector<int> numbers;
  std::vector<double> heights;
};

void AddLinks(PdfUpdate& pdf, const FilePages& pages, const BookLayout& layout) {
  for (std::size_t p = 0; p < layout.Pages().size() && p < pages.numbers.size(); ++p) {
    const std::vector<PageLink>& links = layout.Pages()[p].links;
    if (links.empty()) continue;
    const int annotations = PdfUpdate::Reference(pdf.Object(pages.numbers[p]), "/Annots");
    if (annotations == 0) continue;
    const double height = pages.heights[p];
    QByteArray array = "[";
    for (const PageLink& link : links) {
      const std::size_t target = static_cast<std::size_t>(layout.ChapterPages()[link.chapter] - 1);
      if (target >= pages.numbers.size()) continue;
      const QRectF& r = link.rect;
      array +=
          Ref(pdf.Add("<< /Type /Annot /Subtype /Link /Rect [" + Number(r.left() * kPointsPerDot) +
                      " " + Number(height - r.bottom() * kPointsPerDot) + " " +
                      Number(r.right() * kPointsPerDot) + " " +
                      Number(height - r.top() * kPointsPerDot) + "] /Border [0 0 0] /Dest " +
                      Destination(pages.numbers[target], pages.heights[target], 0) + " >>")) +
          " ";
    }
    pdf.Replace(annotations, array + "]");
  }
}

// The outline's items as a tree of two levels; the number of the outline's root.
int AddOutline(PdfUpdate& pdf, const FilePages& pages, const BookLayout& layout) {
  const std::vector<OutlineEntry>& entries = layout.Outline();
  const int root = pdf.Add({});
  std::vector<int> numbers;
  for (std::size_t i = 0; i < entries.size(); ++i) numbers.push_back(pdf.Add({}));
  std::vector<std::size_t> top;  // indexes of the level-0 entries
  std::map<std::size_t, std::vector<std::size_t>> children;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].level == 0 || top.empty()) {
      top.push_back(i);
    } else {
      children[top.back()].push_back(i);
    }
  }
  const auto link = [&](const std::vector<std::size_t>& siblings, int parent) {
    for (std::size_t s = 0; s < siblings.size(); ++s) {
      const OutlineEntry& e = entries[siblings[s]];
      const std::size_t page = std::min(e.page, pages.numbers.size() - 1);
      QByteArray item = "<< /Title " + PdfTextString(e.title) + " /Parent " + Ref(parent) +
                        " /Dest " + Destination(pages.numbers[page], pages.heights[page], e.top);
      if (s > 0) item += " /Prev " + Ref(numbers[siblings[s - 1]]);
      if (s + 1 < siblings.size()) item += " /Next " + Ref(numbers[siblings[s + 1]]);
      const auto kids = children.find(siblings[s]);
      if (kids != children.end()) {
        item += " /First " + Ref(numbers[kids->second.front()]) + " /Last " +
                Ref(numbers[kids->second.back()]) + " /Count -" +
                QByteArray::number(kids->second.size());
      }
      pdf.Replace(numbers[siblings[s]], item + " >>");
    }
  };
  link(top, root);
  for (const auto& [parent, kids] : children) link(kids, numbers[parent]);
  QByteArray outline = "<< /Type /Outlines";
  if (!top.empty()) {
    outline += " /First " + Ref(numbers[top.front()]) + " /Last " + Ref(numbers[top.back()]) +
               " /Count " + QByteArray::number(top.size());
  }
  pdf.Replace(root, outline + " >>");
  return root;
}

// A face as the PDF names it ("NotoSerifCJKsc-Bold"), to match a face Qt drew with.
QByteArray FaceKey(const QString& family, bool bold) {
  return family.toLatin1().toLower().replace(' ', "") + (bold ? "-bold" : "");
}

QByteArray FaceKey(const QByteArray& baseFont) {
  const QByteArray family = baseFont.split('-').front().toLower();
  return family + (baseFont.contains("Bold") ? "-bold" : "");
}

// What the layout drew in one face: each character by the face's glyph for it, and those beyond
// the Basic Multilingual Plane in the order they are drawn.
struct FaceCharacters {
  std::set<char32_t> characters;
  std::map<quint32, char32_t> byGlyph;
  std::vector<char32_t> astral;
  QRawFont face;
};

quint32 GlyphOf(const QRawFont& face, char32_t c) {
  const QList<quint32> glyphs = face.glyphIndexesForString(QString::fromUcs4(&c, 1));
  return glyphs.isEmpty() ? 0 : glyphs.front();
}

std::map<QByteArray, FaceCharacters> DrawnCharacters(const BookLayout& layout,
                                                     const PageCharacters& characters) {
  std::map<QByteArray, FaceCharacters> faces;
  for (const auto& [font, c] : characters.InOrder()) {
    QTextLayout shaped(QString::fromUcs4(&c, 1), layout.Font(font));
    shaped.beginLayout();
    shaped.createLine();
    shaped.endLayout();
    const QList<QGlyphRun> runs = shaped.glyphRuns();
    if (runs.isEmpty() || runs.front().glyphIndexes().isEmpty()) continue;
    const QRawFont face = runs.front().rawFont();
    FaceCharacters& drawn = faces[FaceKey(face.familyName(), face.weight() >= QFont::DemiBold)];
    drawn.face = face;
    drawn.characters.insert(c);
    const quint32 glyph = runs.front().glyphIndexes().front();
    if (drawn.byGlyph.emplace(glyph, c).second && c >= 0x10000) drawn.astral.push_back(c);
  }
  return faces;
}

// Each glyph's code point as drawn: a code point the layout never drew in the face becomes the
// character it drew with that glyph, and a glyph Qt found no code point for takes the next
// character beyond the plane.
void Correct(std::vector<char32_t>& codes, const FaceCharacters& drawn) {
  std::size_t next = 0;
  for (std::size_t cid = 1; cid < codes.size(); ++cid) {
    if (codes[cid] == 0) {
      if (next < drawn.astral.size()) codes[cid] = drawn.astral[next++];
      continue;
    }
    if (drawn.characters.contains(codes[cid])) continue;
    const auto found = drawn.byGlyph.find(GlyphOf(drawn.face, codes[cid]));
    if (found != drawn.byGlyph.end()) codes[cid] = found->second;
  }
  // Qt's map ends at its last glyph with a code point; the glyphs after it have none.
  while (next < drawn.astral.size()) codes.push_back(drawn.astral[next++]);
}

QByteArray Utf16Hex(char32_t c) {
  const QString text = QString::fromUcs4(&c, 1);
  QByteArray hex;
  for (QChar unit : text)
    hex += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0').toUpper();
  return hex;
}

// CID to code point as Qt's map gives them.
std::vector<char32_t> ReadUnicodeMap(const QByteArray& map) {
  static const QRegularExpression range(QStringLiteral(
      "<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(?:<([0-9A-Fa-f]+)>|\\[([^\\]]*)\\])"));
  static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
  std::vector<char32_t> codes;
  const qsizetype begin = map.indexOf("beginbfrange");
  const qsizetype end = map.lastIndexOf("endbfrange");
  if (begin < 0 || end < 0) return codes;
  for (auto it = range.globalMatch(QString::fromLatin1(map.mid(begin, end - begin)));
       it.hasNext();) {
    const auto m = it.next();
    const uint first = m.captured(1).toUInt(nullptr, 16);
    const uint last = m.captured(2).toUInt(nullptr, 16);
    if (last >= codes.size()) codes.resize(last + 1, 0);
    if (m.capturedLength(3) > 0) {
      for (uint cid = first; cid <= last; ++cid)
        codes[cid] = m.captured(3).toUInt(nullptr, 16) + (cid - first);
      continue;
    }
    uint cid = first;
    for (auto h = hex.globalMatch(m.captured(4)); h.hasNext() && cid <= last; ++cid) {
      codes[cid] = h.next().captured(1).toUInt(nullptr, 16);
    }
  }
  return codes;
}

// The face a font of the PDF is: the one its name says, else (a name of "?" marks) the one
// whose glyphs for the map's code points are those the layout drew in it most often.
const FaceCharacters* FaceOf(const std::map<QByteArray, FaceCharacters>& faces,
                             const QByteArray& name, const std::vector<char32_t>& codes) {
  if (const auto named = faces.find(FaceKey(name)); named != faces.end()) return &named->second;
  const FaceCharacters* best = nullptr;
  std::size_t bestScore = 0;
  for (const auto& [key, drawn] : faces) {
    std::size_t score = 0;
    for (char32_t c : codes) score += c != 0 && drawn.byGlyph.contains(GlyphOf(drawn.face, c));
    if (score > bestScore) {
      best = &drawn;
      bestScore = score;
    }
  }
  return best;
}

QByteArray WriteUnicodeMap(const std::vector<char32_t>& codes) {
  QByteArray map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n/CIDSystemInfo << /Registry "
      "(Adobe) /Ordering (UCS) /Supplement 0 >> def\n/CMapName /Adobe-Identity-UCS def\n/CMapType "
      "2 "
      "def\n1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  std::vector<QByteArray> entries;
  for (std::size_t cid = 1; cid < codes.size(); ++cid) {
    if (codes[cid] == 0) continue;
    entries.push_back(
        "<" + QByteArray::number(static_cast<uint>(cid), 16).rightJustified(4, '0').toUpper() +
        "> <" + Utf16Hex(codes[cid]) + ">\n");
  }
  for (std::size_t at = 0; at < entries.size(); at += 100) {
    const std::size_t count = std::min<std::size_t>(100, entries.size() - at);
    map += QByteArray::number(static_cast<qulonglong>(count)) + " beginbfchar\n";
    for (std::size_t i = at; i < at + count; ++i) map += entries[i];
    map += "endbfchar\n";
  }
  return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

QByteArray BaseFont(const QByteArray& font) {
  const qsizetype at = font.indexOf("/BaseFont /");
  if (at < 0) return {};
  const qsizetype start = at + 11;
  qsizetype end = start;
  while (end < font.size() && !QByteArrayView(" \n/<>[]").contains(font[end])) ++end;
  return font.mid(start, end - start);
}

// A name a reader shows: Qt writes a face's name it cannot put in Latin-1 as "?" marks.
QByteArray ReadableName(const QByteArray& name, int number) {
  QByteArray readable;
  for (char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') readable += c;
  }
  if (readable == name && !readable.isEmpty() && readable.front() != '-') return name;
  return "Face" + QByteArray::number(number) +
         (readable.startsWith('-') ? readable : "-" + readable);
}

void RepairFonts(PdfUpdate& pdf, const BookLayout& layout, const PageCharacters& characters) {
  const std::map<QByteArray, FaceCharacters> faces = DrawnCharacters(layout, characters);
  for (int number = 1; number < pdf.ObjectCount(); ++number) {
    QByteArray font = pdf.Object(number);
    if (!font.contains("/Subtype /Type0")) continue;
    const QByteArray name = BaseFont(font);
    const int unicode = PdfUpdate::Reference(font, "/ToUnicode");
    const QByteArray stream = pdf.Object(unicode);
    const qsizetype data = stream.indexOf("stream\n") + 7;
    if (unicode && data >= 7 && !stream.contains("/Filter")) {
      std::vector<char32_t> codes =
          ReadUnicodeMap(stream.mid(data, stream.lastIndexOf("endstream") - data));
      if (const FaceCharacters* drawn = FaceOf(faces, name, codes)) Correct(codes, *drawn);
      const QByteArray map = WriteUnicodeMap(codes);
      pdf.Replace(unicode, "<< /Length " + QByteArray::number(map.size()) + " >>\nstream\n" + map +
                               "endstream\n");
    }
    const QByteArray readable = ReadableName(name, number);
    if (readable == name) continue;
    pdf.Replace(number, font.replace("/BaseFont /" + name, "/BaseFont /" + readable));
    for (int descendant : PdfUpdate::References(font.mid(font.indexOf("/DescendantFonts")))) {
      QByteArray cid = pdf.Object(descendant);
      if (!cid.contains("/CIDFontType2") && !cid.contains("/CIDFontType0")) continue;
      pdf.Replace(descendant,
                  QByteArray(cid).replace("/BaseFont /" + name, "/BaseFont /" + readable));
      const int descriptor = PdfUpdate::Reference(cid, "/FontDescriptor");
      QByteArray described = pdf.Object(descriptor);
      if (descriptor) pdf.Replace(descriptor, described.replace("+" + name, "+" + readable));
    }
  }
}

}  // namespace

std::optional<QByteArray> WithBookNavigation(const QByteArray& bytes, const Book& book,
                                             const BookLayout& layout,
                                             const PageCharacters& characters) {
  PdfUpdate pdf(bytes);
  if (!pdf.IsValid()) return std::nullopt;
  const QByteArray catalog = pdf.Object(pdf.Root());
  FilePages pages;
  pages.numbers = PdfUpdate::References(
      pdf.Object(PdfUpdate::Reference(catalog, "/Pages")).split('[').value(1).split(']').front());
  if (pages.numbers.size() != layout.Pages().size()) return std::nullopt;
  for (int page : pages.numbers) pages.heights.push_back(PageHeight(pdf.Object(page)));
  AddLinks(pdf, pages, layout);
  const int outline = AddOutline(pdf, pages, layout);
  pdf.Replace(pdf.Root(),
              WithEntries(catalog, "/Outlines " + Ref(outline) + "\n/PageMode /UseOutlines\n"));
  if (pdf.Info()) {
    pdf.Replace(pdf.Info(),
                WithEntries(pdf.Object(pdf.Info()),
                            "/Author " + PdfTextString(QString::fromStdString(book.author)) +
                                "\n/Subject " +
                                PdfTextString(QString::fromStdString(book.subject)) + "\n"));
  }
  RepairFonts(pdf, layout, characters);
  return pdf.Finish();
}

std::optional<QByteArray> WithBookNavigation(const QByteArray& pdf, const Book& book,
                                             const BookLayout& layout) {
  return WithBookNavigation(pdf, book, layout, PageCharacters(layout, book));
}
