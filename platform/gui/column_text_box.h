// ShowColumnTextBox: a message box for text laid out in columns, drawn on a character grid.
#pragma once

#include <QString>

class QWidget;

// Shows text modally, with the information icon when style asks for it, and one OK button.
// The text is drawn on the fixed-pitch font's ColumnGrid, so that its columns line up.
void ShowColumnTextBox(QWidget* owner, const QString& text, const QString& caption, unsigned style);
