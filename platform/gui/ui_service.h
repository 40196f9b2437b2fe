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

// A kind of file a save dialog offers: its name and extension ("PDF 文件", "pdf").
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
};

class UiService {
public:
  virtual ~UiService() = default;

  // Shows a modal message box owned by owner (nullptr: no owner). An empty caption shows the
  // application title. Every box has a single OK button.
  virtual void MessageBox(CWnd* owner, const std::string& text, const std::string& caption,
                          unsigned style) = 0;

  // A message box whose text is laid out in columns (a reference table): shown in a fixed-pitch
  // grid on which a Chinese character takes two columns and a TAB moves to the next multiple of
  // eight. Without a grid of its own a service shows an ordinary message box.
  virtual void ColumnMessageBox(CWnd* owner, const std::string& text, const std::string& caption,
                                unsigned style) {
    MessageBox(owner, text, caption, style);
  }

  // The prompt for a field that could not be read; the layer then focuses the field.
  virtual void FieldPrompt(CWnd* owner, const std::string& text) = 0;

  // A modal question answered by one of its buttons (texts with '&' before the access key), the
  // first of them the default: gives the index of the button pressed, or nothing when the box
  // was closed without one (Escape, the close box). A service without such boxes answers so.
  virtual std::optional<int> AskChoice(CWnd* owner, const std::string& text,
                                       const std::string& caption,
                                       const std::vector<std::string>& buttons) {
    (void)owner, (void)text, (void)caption, (void)buttons;
    return std::nullopt;
  }

  // A modal box asking for one line of text, showing text at first; nothing on Cancel, and
  // from a service without such boxes.
  virtual std::optional<std::string> EnterText(CWnd* owner, const std::string& prompt,
                                               const std::string& caption,
                                               const std::string& text) {
    (void)owner, (void)prompt, (void)caption, (void)text;
    return std::nullopt;
  }

  // A notice that does not wait for an answer (a non-modal box with the warning icon, owned by
  // owner): the program goes on while it stands. A service without such boxes shows nothing.
  virtual void Notice(CWnd* owner, const std::string& text, const std::string& caption) {
    (void)owner, (void)text, (void)caption;
  }
  // Shows a modal save dialog; gives the full path of the chosen file, or nothing on Cancel.
  virtual std::optional<std::string> ChooseSaveFile(CWnd* owner,
                                                    const SaveFileRequest& request) = 0;
};

// The title every message box without a caption of its own shows.
inline constexpr const char* kApplicationTitle = "tavo";
