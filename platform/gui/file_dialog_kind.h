// The one kind of file dialog of each system, for saving and for opening alike.
#pragma once

#include <QFileDialog>

// The options that choose it: on Windows the system's own dialog, elsewhere Qt's own (which the
// save dialog needs, to take a name with wildcards as a filter; see WildcardFileDialog).
QFileDialog::Options FileDialogKind();

// A new save dialog of that kind owned by owner, showing name in its name box (a name with
// wildcards, as "*.txt", filters the list). The caller deletes it.
QFileDialog* NewSaveChooser(QWidget* owner, const QString& name);
