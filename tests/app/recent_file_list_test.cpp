// CRecentFileList: what a settings file may hold that is no path, and how the menu shows a
// long one.
#include "app/shell/recent_file_list.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <string>
#include <vector>

#include "app/system/file_name_bytes.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/system_facts.h"

namespace {

struct StoredEntry {
  const char* name;
  QVariant value;
  bool kept;
};

QString PathOfBytes(qsizetype bytes) { return QStringLiteral("/") + QString(bytes - 1, u'a'); }

TEST(CRecentFileListTest, LoadingDropsWhatCannotBeAPath) {
  const StoredEntry kEntries[] = {
      {"plain", QStringLiteral("/home/user/热水.txt"), true},
      {"longest path", PathOfBytes(LongestPathLength()), true},
      {"one byte too long", PathOfBytes(LongestPathLength() + 1), false},
      // Three bytes a character: short in characters, too long in bytes, and where names are
      // UTF-16 a name that fits.
      {"too long in bytes",
       QStringLiteral("/") + QString(LongestPathLength() / 3 + 1, QChar(u'\u70ED')),
       FileNamesAreUtf16()},
      {"a megabyte", PathOfBytes(1024 * 1024), false},
      {"relative", QStringLiteral("report.txt"), false},
      {"with a NUL", QStringLiteral("/tmp/a") + QChar(u'\0') + QStringLiteral("b"), false},
      {"a list", QStringList{QStringLiteral("/a"), QStringLiteral("/b")}, false},
      {"bytes", QByteArray("/home/user/r.txt"), true},
      {"bytes too long", QByteArray("/") + QByteArray(LongestPathLength(), 'a'), false},
      {"relative bytes", QByteArray("report.txt"), false},
      {"empty", QString(), false},
  };
  for (const StoredEntry& entry : kEntries) {
    SCOPED_TRACE(entry.name);
    ScratchFolder folder;
    QSettings settings(QString::fromStdString(folder.Path("tavo.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Recent File List/File1"), entry.value);
    settings.setValue(QStringLiteral("Recent File List/File2"), QStringLiteral("/kept.txt"));
    settings.sync();
    QSettings reread(QString::fromStdString(folder.Path("tavo.ini")), QSettings::IniFormat);

    CRecentFileList list(4);
    list.ReadList(reread);
    // Shown in the system's own separators.
    QStringList expected{QDir::toNativeSeparators(QStringLiteral("/kept.txt"))};
    if (entry.kept) expected.prepend(QDir::toNativeSeparators(entry.value.toString()));
    EXPECT_EQ(list.Entries(), expected);
  }
}

// Each path is stored so that it comes back as the same bytes after a restart: as text where
// it is UTF-8, so that the settings stay readable, else as its bytes.
TEST(CRecentFileListTest, APathComesBackAsTheSameBytes) {
  if (FileNamesAreUtf16()) GTEST_SKIP() << "names are UTF-16 here, not bytes";
  const struct {
    std::string path;
    const char* stored;  // the settings file's line
  } kPaths[] = {
      {"/home/user/r.txt", "File1=/home/user/r.txt"},
      {"/home/user/\xE7\x83\xAD.txt", "File1=/home/user/\xE7\x83\xAD.txt"},
      {"/home/user/\xFF\xFE.txt", "File1=@ByteArray(/home/user/\\xff\\xfe.txt)"},
      {"/home/user/\xC8\xC8.txt", "File1=@ByteArray(/home/user/\\xc8\\xc8.txt)"},  // GBK
  };
  for (const auto& c : kPaths) {
    SCOPED_TRACE(c.stored);
    ScratchFolder folder;
    const QString file = QString::fromStdString(folder.Path("tavo.ini"));
    CRecentFileList written(4);
    written.Add(c.path);
    {
      QSettings settings(file, QSettings::IniFormat);
      written.WriteList(settings);
    }
    EXPECT_NE(ReadBytes(folder.Path("tavo.ini")).find(c.stored), std::string::npos)
        << ReadBytes(folder.Path("tavo.ini"));
    QSettings reread(file, QSettings::IniFormat);
    CRecentFileList list(4);
    list.ReadList(reread);
    EXPECT_EQ(list.Paths(), std::vector<std::string>{c.path});
  }
}

// A path of the system's own, on any system, is stored as text: plain strings in Windows'
// registry, never "@ByteArray(…)".
TEST(CRecentFileListTest, AnEntryIsStoredAsTheTextTheSystemShows) {
  ScratchFolder folder;
  const std::string path = AbsolutePathBytes(folder.Path("工程 1.tavo"));
  const QString file = QString::fromStdString(folder.Path("tavo.ini"));
  CRecentFileList written(4);
  written.Add(path);
  {
    QSettings settings(file, QSettings::IniFormat);
    written.WriteList(settings);
  }
  QSettings reread(file, QSettings::IniFormat);
  const QVariant stored = reread.value(QStringLiteral("Recent File List/File1"));
  EXPECT_EQ(stored.typeId(), QMetaType::QString);
  EXPECT_EQ(stored.toString(), QDir::fromNativeSeparators(ShownPath(path)));
  CRecentFileList list(4);
  list.ReadList(reread);
  EXPECT_EQ(list.Paths(), std::vector<std::string>{path});
}

struct MenuCase {
  QString path;
  QString shown;
};

TEST(CRecentFileListTest, TheMenuShortensALongNameInTheMiddle) {
  const QString head = QStringLiteral("/home/user/") + QString(19, u'h');  // 30 characters
  const QString tail = QString(29, u't') + QStringLiteral(".txt");         // 33 characters
  const QString wide = QString::fromUtf8("😀");                             // two UTF-16 units
  const MenuCase kCases[] = {
      {QStringLiteral("/home/user/r.txt"), QStringLiteral("/home/user/r.txt")},
      {QStringLiteral("/a&b/r.txt"), QStringLiteral("/a&&b/r.txt")},
      {head + QStringLiteral("m") + tail, head + QStringLiteral("m") + tail},  // 64: whole
      {head + QString(1000, u'm') + tail, head + QChar(u'\u2026') + tail},
      {head + QString(100, u'm') + QStringLiteral("&") + tail.mid(1),
       head + QChar(u'\u2026') + QStringLiteral("&&") + tail.mid(1)},
      {QString(40, QChar(u'\u70ED')).replace(0, 1, QStringLiteral("/")) + QString(40, u'x'),
       QStringLiteral("/") + QString(29, QChar(u'\u70ED')) + QChar(u'\u2026') + QString(33, u'x')},
  };
  for (const MenuCase& c : kCases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(CRecentFileList::MenuName(c.path), QDir::toNativeSeparators(c.shown));
  }
  // A character outside the basic plane is kept whole on either side of the cut.
  QString astral;
  for (int i = 0; i < 70; ++i) astral += wide;
  const QString shown = CRecentFileList::MenuName(astral);
  EXPECT_EQ(shown.toUcs4().size(), 64);
  EXPECT_EQ(shown, QString(astral.left(60)) + QChar(u'\u2026') + astral.right(66));
}

}  // namespace
