// Qt's own file dialog: a native one (GTK's) would take a name with wildcards for a file name.
#include "platform/gui/file_dialog_kind.h"

QFileDialog::Options FileDialogKind() { return QFileDialog::DontUseNativeDialog; }
