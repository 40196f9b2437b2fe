// CFileDialog: the save-file dialog, over Qt's own (non-native) QFileDialog.
#pragma once

#include <string>

#include "platform/gui/ui_service.h"

class CWnd;
class WildcardFileDialog;

// Starts in the process's current folder and never changes it. A name without extension gets
// the default extension. A name with wildcards ("*.txt", the usual initial name) is a filter for
// the file list, never a file: accepting it filters the list and the dialog stays open. An
// existing file is overwritten only after the dialog's own confirmation. The list of file types
// shows only when the request offers types, and a name without extension then gets the chosen
// type's; Qt's dialog has no read-only box to hide.
class CFileDialog {
public:
  CFileDialog(const SaveFileRequest& request, CWnd* owner);

  // IDOK when a name was chosen, IDCANCEL otherwise.
  int DoModal();
  std::string GetPathName() const;  // full path of the chosen file

private:
  void ShowTypes(WildcardFileDialog& chooser) const;

  SaveFileRequest m_request;
  CWnd* m_owner;
  std::string m_path;
};
