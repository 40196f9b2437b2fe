// The families a desktop font's name stands for, as this platform's font database has them.
#pragma once

#include <QFont>
#include <QStringList>

// The families the font draws with on this platform, in the place of the names it was asked by.
// On Linux a desktop's font name ("Sans Serif", "Monospace") is a fontconfig alias that the font
// database holds no family of: it stands for the one family fontconfig resolves it to. On
// Windows a font name names a face, and stands as it is.
QStringList DesktopFamilies(const QFont& font);
