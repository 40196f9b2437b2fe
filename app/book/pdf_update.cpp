// The update is built in memory beside the file's bytes; nothing of the file is rewritten.
#include "app/book/pdf_update.h"

#include <QRegularExpression>
#include <QString>

// Reads a PDF through its classic cross-reference table and appends changed or new objects as an
// incremental update. The constructor follows the last startxref to the table and trailer, and
// sets m_valid only after every check has passed. Object looks in m_changed before the file, so
// callers see their own replacements. Add and Replace write only to that map, and Finish puts its
// bodies after the original bytes.
PdfUpdate::PdfUpdate(QByteArray pdf) : m_pdf(std::move(pdf)) {
  const qsizetype start = m_pdf.lastIndexOf("startxref");
  if (start < 0) return;
  m_previous = m_pdf.mid(start + 9, 32).trimmed().split('\n').front().trimmed().toLongLong();
  const qsizetype trailer = m_pdf.indexOf("trailer", m_previous);
  if (!m_pdf.mid(m_previous, 4).startsWith("xref") || trailer < 0) return;
  m_trailer = m_pdf.mid(trailer, start - trailer);
  m_size = static_cast<int>(m_trailer.mid(m_trailer.indexOf("/Size") + 5, 16)
                                .trimmed()
                                .split(' ')
                                .front()
                                .split('\n')
                                .front()
                                .toInt());
  // One subsection "0 N" of N entries of 20 bytes each.
  const qsizetype header = m_pdf.indexOf('\n', m_previous) + 1;
  const qsizetype entries = m_pdf.indexOf('\n', header) + 1;
  const QList<QByteArray> counts = m_pdf.mid(header, entries - header).trimmed().split(' ');
  // Offsets are indexed by object number, so only a single subsection that starts at 0 and covers
  // /Size is accepted.
  if (counts.size() != 2 || counts[0] != "0" || counts[1].toInt() != m_size) return;
  for (int i = 0; i < m_size; ++i) {
    const QByteArray entry = m_pdf.mid(entries + qsizetype{20} * i, 20);
    // "0000000015 00000 n" has its type at index 17 and gives offset 15. A free or short entry
    // gives 0, which Object treats as absent.
    m_offsets.push_back(entry.size() == 20 && entry[17] == 'n' ? entry.left(10).toLongLong() : 0);
  }
  m_valid = m_size > 0;
}

QByteArray PdfUpdate::Object(int number) const {
  if (const auto changed = m_changed.find(number); changed != m_changed.end())
    return changed->second;
  if (number <= 0 || number >= static_cast<int>(m_offsets.size()) || m_offsets[number] == 0)
    return {};
  const qsizetype at = m_offsets[number];
  const qsizetype body = m_pdf.indexOf("obj", at) + 3;
  qsizetype end = m_pdf.indexOf("endobj", body);
  // A stream's bytes may hold "endobj": step over its declared length.
  const qsizetype stream = m_pdf.indexOf("stream\n", body);
  // A "stream" found after the first "endobj" belongs to a later object and is ignored.
  if (stream >= 0 && stream < end) {
    const QByteArray head = m_pdf.mid(body, stream - body);
    const qsizetype lengthAt = head.indexOf("/Length");
    const QByteArray length = head.mid(lengthAt + 7).trimmed();
    // "/Length 12 0 R" gives 12, whose object holds the byte count; "/Length 345" gives 0, so the
    // number itself is parsed.
    const int reference = Reference(head, "/Length");
    const qsizetype bytes =
        reference ? Object(reference).trimmed().toLongLong()
                  : length.split(' ').front().split('\n').front().split('>').front().toLongLong();
    end = m_pdf.indexOf("endobj", stream + 7 + bytes);
  }
  return end < 0 ? QByteArray() : m_pdf.mid(body, end - body);
}

int PdfUpdate::Reference(const QByteArray& dictionary, const QByteArray& key) {
  static const QRegularExpression reference(QStringLiteral("^\\s*(\\d+)\\s+0\\s+R"));
  // The added space keeps "/Length" from matching "/Length1".
  const qsizetype at = dictionary.indexOf(key + ' ');
  if (at < 0) return 0;
  const auto match = reference.match(QString::fromLatin1(dictionary.mid(at + key.size(), 24)));
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

std::vector<int> PdfUpdate::References(const QByteArray& text) {
  static const QRegularExpression reference(QStringLiteral("(\\d+)\\s+0\\s+R"));
  std::vector<int> numbers;
  for (auto it = reference.globalMatch(QString::fromLatin1(text)); it.hasNext();) {
    numbers.push_back(it.next().captured(1).toInt());
  }
  return numbers;
}

// m_size is both the next free number and the /Size that Finish writes: at 20, the new object is
// 20 and the size becomes 21. An empty body reserves a number for Replace to fill later.
int PdfUpdate::Add(const QByteArray& body) {
  const int number = m_size++;
  m_changed[number] = body;
  return number;
}

void PdfUpdate::Replace(int number, const QByteArray& body) { m_changed[number] = body; }

QByteArray PdfUpdate::Finish() const {
  QByteArray out = m_pdf;
  if (!out.endsWith('\n')) out += '\n';
  std::map<int, qsizetype> offsets;
  for (const auto& [number, body] : m_changed) {
    // The offset must point at the "N 0 obj" header, so it is taken before that is appended.
    offsets[number] = out.size();
    out += QByteArray::number(number) + " 0 obj\n" + body;
    if (!body.endsWith('\n')) out += '\n';
    out += "endobj\n";
  }
  const qsizetype xref = out.size();
  out += "xref\n";
  for (const auto& [number, offset] : offsets) {
    // Each object gets its own subsection of one entry, so the numbers may have gaps. The entry
    // must be exactly 20 bytes: ten digits, then ten for the rest.
    out += QByteArray::number(number) + " 1\n" +
           QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
  }
  const int info = Info();
  out += "trailer\n<<\n/Size " + QByteArray::number(m_size) + "\n/Root " +
         QByteArray::number(Root()) + " 0 R\n";
  if (info) out += "/Info " + QByteArray::number(info) + " 0 R\n";
  // /Prev leads readers to the old table for objects this update leaves alone.
  out += "/Prev " + QByteArray::number(m_previous) + "\n>>\nstartxref\n" +
         QByteArray::number(xref) + "\n%%EOF\n";
  return out;
}

// Writes UTF-16 as hex after a byte order mark, so parentheses and backslashes need no escaping:
// "A" becomes <FEFF0041>. A character beyond the Basic Multilingual Plane takes two units, eight
// digits.
QByteArray PdfTextString(const QString& text) {
  QByteArray hex = "<FEFF";
  for (QChar c : text) hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
  return hex + '>';
}
