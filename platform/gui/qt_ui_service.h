// QtUiService: the user's answers through real Qt dialogs.
#pragma once

#include <QString>

#include "platform/gui/ui_service.h"

// Message boxes and field prompts are QMessageBox with one OK button, owned by the owner's
// window; a question is a QMessageBox with buttons of its own, a line of text QInputDialog;
// the save dialog is CFileDialog, which starts in the user's documents folder the first time and
// in the folder of the file last chosen after that.
class QtUiService : public UiService {
public:
  void MessageBox(CWnd* owner, const std::string& text, const std::string& caption,
                  unsigned style) override;
  void ColumnMessageBox(CWnd* owner, const std::string& text, const std::string& caption,
                        unsigned style) override;
  void FieldPrompt(CWnd* owner, const std::string& text) override;
  std::optional<int> AskChoice(CWnd* owner, const std::string& text, const std::string& caption,
                               const std::vector<std::string>& buttons) override;
  void Notice(CWnd* owner, const std::string& text, const std::string& caption) override;
  std::optional<std::string> EnterText(CWnd* owner, const std::string& prompt,
                                       const std::string& caption,
                                       const std::string& text) override;
  std::optional<std::string> ChooseSaveFile(CWnd* owner, const SaveFileRequest& request) override;

private:
  QString m_saveFolder;  // of the file last chosen; empty before the first
};
