// PdfUpdate: changes to a finished PDF as an incremental update: the file's bytes stay as they
// are and the new or changed objects follow them, with a cross-reference section of their own
// that points back to the file's. Reads the classic cross-reference table Qt's writer ends with.
#pragma once

#include <QByteArray>
#include <map>
#include <optional>
#include <vector>

class PdfUpdate {
public:
  explicit PdfUpdate(QByteArray pdf);

  // False when the file's cross-reference table or trailer could not be read.
  bool IsValid() const { return m_valid; }

  // An object's text between "N 0 obj" and "endobj" (a stream's with its bytes), the latest
  // version; empty for none.
  QByteArray Object(int number) const;
  int ObjectCount() const { return m_size; }
  // The reference a key of the dictionary text holds ("/Root 2 0 R" gives 2); 0 for none.
  static int Reference(const QByteArray& dictionary, const QByteArray& key);
  // Every "N 0 R" in text, in order.
  static std::vector<int> References(const QByteArray& text);
  int Root() const { return Reference(m_trailer, "/Root"); }
  int Info() const { return Reference(m_trailer, "/Info"); }

  int Add(const QByteArray& body);  // a new object; its number
  void Replace(int number, const QByteArray& body);

  // The file with the update appended.
  QByteArray Finish() const;

private:
  QByteArray m_pdf;
  bool m_valid = false;
  std::vector<qsizetype> m_offsets;  // by object number; 0 for a free one
  QByteArray m_trailer;
  qsizetype m_previous = 0;  // the file's own cross-reference table
  int m_size = 0;
  std::map<int, QByteArray> m_changed;
};

// A text as a PDF string: UTF-16BE with its byte-order mark, in hex.
QByteArray PdfTextString(const QString& text);
