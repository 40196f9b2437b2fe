// ShowColumnTextBox: a message box for text laid out in columns, drawn on a character grid.
#pragma once

#include <QList>
#include <QString>

class QWidget;

// One character of a line on the grid: the column it begins at and the columns it takes.
// A character takes its bytes in GBK (a Chinese character, or a GBK sign such as "°", two;
// any other one); a TAB reaches to the next multiple of eight.
struct GridCharacter {
  QString text;
  int column;
  int width;
};

QList<GridCharacter> LayOutOnGrid(const QString& line);

// Shows text modally, with the information icon when style asks for it, and one OK button.
// The columns line up whatever fonts the platform has, since each character is placed on the
// grid of a fixed-pitch cell rather than at its font's own advance.
void ShowColumnTextBox(QWidget* owner, const QString& text, const QString& caption, unsigned style);
