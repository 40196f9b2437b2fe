// The one kind of file dialog of each system, for saving and for opening alike.
#pragma once

#include <QFileDialog>

// The options that choose it: on Windows the system's own dialog, elsewhere Qt's own.
QFileDialog::Options FileDialogKind();
