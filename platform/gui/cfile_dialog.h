// CFileDialog: the save-file dialog, over the system's kind of QFileDialog (FileDialogKind).
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/gui/ui_service.h"

class CWnd;
class WildcardFileDialog;

// Starts in the process's current folder, or the one it is given, and never changes it. A name
// without extension gets the default extension. A name with wildcards ("*.txt", the usual initial
// name) is a filter for the file list, never a file: accepting it filters the list and the dialog
// stays open. An existing file is overwritten only after the dialog's own confirmation. The list
// of file types shows only when the request offers types, and a name without extension then gets
// the chosen type's; neither Qt's dialog nor Windows' has a read-only box to hide.
// The file types as a file dialog's filters: "name (*.extension)", "name (*)" for every file.
QStringList FileTypeFilters(const std::vector<SaveFileType>& types);

class CFileDialog {
public:
  CFileDialog(const SaveFileRequest& request, CWnd* owner);

  void SetInitialFolder(const QString& folder);
  // IDOK when a name was chosen, IDCANCEL otherwise.
  int DoModal();
  std::string GetPathName() const;  // full path of the chosen file

private:
  void ShowTypes(WildcardFileDialog& chooser) const;

  SaveFileRequest m_request;
  CWnd* m_owner;
  QString m_folder;
  std::string m_path;
};
