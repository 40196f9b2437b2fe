// Windows' own file dialog: it takes a name with wildcards as a filter itself, and it has no
// read-only box to hide. Where Windows offers none (the offscreen platform), Qt's own stands in.
#include "platform/gui/file_dialog_kind.h"

QFileDialog::Options FileDialogKind() { return {}; }
