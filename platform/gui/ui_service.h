// The seam between the program and the user's modal answers: message boxes, field prompts and
// the save dialog. The windowing layer implements it with real dialogs; tests script it.
#pragma once

#include <optional>
#include <string>
#include <vector>

class CWnd;  // a window of the windowing layer; code here only passes it on

// Message box styles, with the values the program has always used.
enum MessageBoxStyle : unsigned {
  MB_OK = 0x0,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40,
};

// A kind of file a save dialog offers: its name and extension ("PDF 文件", "pdf"); an empty
// extension stands for every file.
struct SaveFileType {
  std::string name;
  std::string extension;
};

// What a save dialog is asked for.
struct SaveFileRequest {
  std::string defaultExtension;  // appended, with its dot, to a chosen name without extension
  std::string initialName;       // shown in the name box; wildcards act as a filter
  bool hideReadOnly = true;
  bool overwritePrompt = true;
  // The dialog's list of types, the first chosen at first; the chosen type's extension then
  // stands for defaultExtension. Empty: no list, as for the report.
  std::vector<SaveFileType> types = {};
  // The dialog's title; empty: the platform's own (另存为).
  std::string caption = {};
  // The folder it starts in (UTF-8); empty: the folder of the file last chosen, at first the
  // user's documents.
  std::string folder = {};
};

// Every box has an owner: the window given, or the main window where none is given (nullptr).
// The public calls resolve the owner once, so that no implementation sees a box without one
// while a main window exists.
class UiService {
public:
  virtual ~UiService() = default;

  // The window that owns every box opened without an owner of its own; nullptr while the
  // program has no main window (a dialog tried on its own).
  void SetMainWindow(CWnd* main) { m_mainWindow = main; }
  // The owner a box opened from owner gets: owner itself, else the main window.
  CWnd* OwnerOf(CWnd* owner) const { return owner != nullptr ? owner : m_mainWindow; }

  // A modal message box with a single OK button. An empty caption shows the application title.
  void MessageBox(CWnd* owner, const std::string& text, const std::string& caption,
                  unsigned style) {
    ShowMessage(OwnerOf(owner), text, caption, style);
  }

  // A message box whose text is laid out in columns (a reference table): shown in a fixed-pitch
  // grid on which a Chinese character takes two columns and a TAB moves to the next multiple of
  // eight. Without a grid of its own a service shows an ordinary message box.
  void ColumnMessageBox(CWnd* owner, const std::string& text, const std::string& caption,
                        unsigned style) {
    ShowColumnMessage(OwnerOf(owner), text, caption, style);
  }

  // The prompt for a field that could not be read; the layer then focuses the field.
  void FieldPrompt(CWnd* owner, const std::string& text) { ShowFieldPrompt(OwnerOf(owner), text); }

  // A modal question answered by one of its buttons (texts with '&' before the access key), the
  // first of them the default: gives the index of the button chosen. Escape and the close box
  // answer it as the button `cancel`, the choice that leaves everything as it is; so does a
  // service without such boxes.
  int AskChoice(CWnd* owner, const std::string& text, const std::string& caption,
                const std::vector<std::string>& buttons, int cancel) {
    return ShowChoice(OwnerOf(owner), text, caption, buttons, cancel);
  }

  // A modal box asking for one line of text, showing text at first; nothing on Cancel, and
  // from a service without such boxes.
  std::optional<std::string> EnterText(CWnd* owner, const std::string& prompt,
                                       const std::string& caption, const std::string& text) {
    return ShowTextEntry(OwnerOf(owner), prompt, caption, text);
  }

  // A notice that does not wait for an answer (a non-modal box with the warning icon): the
  // program goes on while it stands. A service without such boxes shows nothing.
  void Notice(CWnd* owner, const std::string& text, const std::string& caption) {
    ShowNotice(OwnerOf(owner), text, caption);
  }

  // A modal save dialog; gives the full path of the chosen file, or nothing on Cancel.
  std::optional<std::string> ChooseSaveFile(CWnd* owner, const SaveFileRequest& request) {
    return ShowSaveFile(OwnerOf(owner), request);
  }

protected:
  // What each call shows, given its owner already resolved.
  virtual void ShowMessage(CWnd* owner, const std::string& text, const std::string& caption,
                           unsigned style) = 0;
  virtual void ShowColumnMessage(CWnd* owner, const std::string& text,
                                 const std::string& caption, unsigned style) {
    ShowMessage(owner, text, caption, style);
  }
  virtual void ShowFieldPrompt(CWnd* owner, const std::string& text) = 0;
  virtual int ShowChoice(CWnd* owner, const std::string& text, const std::string& caption,
                         const std::vector<std::string>& buttons, int cancel) {
    (void)owner, (void)text, (void)caption, (void)buttons;
    return cancel;
  }
  virtual std::optional<std::string> ShowTextEntry(CWnd* owner, const std::string& prompt,
                                                   const std::string& caption,
                                                   const std::string& text) {
    (void)owner, (void)prompt, (void)caption, (void)text;
    return std::nullopt;
  }
  virtual std::optional<std::string> ShowSaveFile(CWnd* owner,
                                                  const SaveFileRequest& request) = 0;

  virtual void ShowNotice(CWnd* owner, const std::string& text, const std::string& caption) {
    (void)owner, (void)text, (void)caption;
  }

private:
  CWnd* m_mainWindow = nullptr;
};

// The title every message box without a caption of its own shows.
inline constexpr const char* kApplicationTitle = "tavo";
