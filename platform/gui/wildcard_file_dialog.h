// WildcardFileDialog: the save dialog, where a name with wildcards filters instead of naming.
#pragma once

#include <QFileDialog>

// Of the system's kind (FileDialogKind): Windows' own dialog takes a name with wildcards as a
// filter itself. Qt's own takes "*.txt" in the name box for a file name and returns
// ".../*.txt": here accepting a name with '*' or '?' makes it the filter of the file list and
// keeps the dialog open; the list of file types stays hidden unless types are offered
// (ShowFileTypes), so that otherwise the filter is only ever what the user typed.
class WildcardFileDialog : public QFileDialog {
public:
  explicit WildcardFileDialog(QWidget* parent);

  // Sets the name box; a name with wildcards also filters the list at once.
  void SetFileName(const QString& name);
  // Shows the list of file types with these filters ("PDF 文件 (*.pdf)"), the first chosen.
  void ShowFileTypes(const QStringList& filters);

  void accept() override;

private:
  QString NameBoxText() const;
};
