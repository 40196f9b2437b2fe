// ProjectFileWatch: the open project's file as it was when last opened or saved, to tell whether
// another program (another tavo among them) has changed it since.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <string>

class ProjectFileWatch {
public:
  // Takes the file at path (bytes) as it stands now; an empty path watches nothing.
  void Take(const std::string& path);
  // Whether the file's bytes differ from those taken, or it is gone or has appeared: read whole,
  // so that a rewrite within the same second and of the same size is seen, and a file merely
  // touched is not taken for changed.
  bool Changed() const;
  // Whether the file's size or time differ from those taken: cheap enough for a timer. A change
  // seen so is confirmed by Changed before anyone is told.
  bool LooksChanged() const;

private:
  struct Stamp {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    bool operator==(const Stamp&) const = default;
  };
  static Stamp StampOf(const std::string& path);
  static QByteArray HashOf(const std::string& path);

  std::string m_path;
  Stamp m_stamp;
  QByteArray m_hash;  // of the bytes taken; empty for a file that was not there
};
