// ShowColumnTextBox: a message box for text laid out in columns, drawn on a character grid.
#pragma once

#include <QString>
#include <QStringView>

class QWidget;

// The columns a character takes in such a text: its bytes in GBK, so a Chinese character (or a
// GBK sign such as "°") takes two and any other one.
int ColumnsOf(QStringView character);

// The column at which each character of a line begins (one entry per code point); a TAB moves
// to the next multiple of eight.
QList<int> CharacterColumns(QStringView line);

// Shows text modally with the information icon when style asks for it and one OK button. The
// columns line up whatever font the platform has, since each character is placed on the grid
// rather than at its font's own advance.
void ShowColumnTextBox(QWidget* owner, const QString& text, const QString& caption, unsigned style);
