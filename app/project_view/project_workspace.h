// ProjectWorkspace: the open project in the main window: its document, view, commands and
// recovery copy, and the questions asked before it goes.
#pragma once

#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "app/book/book_commands.h"
#include "app/project_view/project_document.h"
#include "app/project_view/project_editor.h"
#include "app/project_view/project_file_watch.h"
#include "app/project_view/recovery_file.h"
#include "platform/gui/cwnd.h"

class CMainFrame;
class QAction;
class QWidget;
class PrinterSettings;
class ProjectView;
class UiService;

class ProjectWorkspace {
public:
  // The project's commands are the frame's actions; its view is one of the frame's clients.
  // The recovery copy lives in recoveryFolder (bytes).
  ProjectWorkspace(UiService& ui, PrinterSettings& printer, CMainFrame& frame,
                   const std::string& recoveryFolder);
  ~ProjectWorkspace();
  ProjectWorkspace(const ProjectWorkspace&) = delete;
  ProjectWorkspace& operator=(const ProjectWorkspace&) = delete;

  // Whether a file is taken for a project by its name: the extension ".tavo".
  static bool IsProjectPath(const std::string& path);

  // The open project; nullptr while none is (the start page or a report is shown).
  ProjectDocument* OpenProject() { return m_open ? &m_document : nullptr; }
  // The project's view in the frame, made on first use.
  ProjectView& View();

  // A new, empty project. False when the user kept the open one (see QueryClose).
  bool New();
  // The project of the file, once the open one may go. False when the file is refused (its
  // message shown, naming the file and the place) or the user kept the open project: nothing
  // of it has changed then.
  bool Open(const std::string& path);
  // Save: to the project's file, asking for a name when it has none; Save As always asks.
  // False when the user cancelled or the file could not be written (the message shown).
  bool Save(bool askName);
  // Asks 保存 / 不保存 / 取消 when the open project has unsaved changes: true when it may go
  // (saved, or its changes given up).
  bool QueryClose();
  // The open project goes, with its recovery copy; the window shows something else.
  void Close();
  // The copy an earlier run left, offered (恢复 / 放弃); recovered, it is the open project, not
  // saved.
  void OfferRecovery();

  // What printing prints while a project is open: its calculation book.
  void OnFilePrint();
  void OnFilePrintPreview();
  // 导出计算书…: the book as PDF or Word.
  void OnExportBook();
  // 复制 while a project is open: the output's selection or the summary table's when that has
  // the frame's focus, else the selected calculation, as the clipboard carries calculations.
  void OnEditCopy();
  // Whether 复制 has something to copy: a selected calculation, which a selection of its output
  // also needs.
  bool CanCopy() const;

  // Told the path (bytes) of every project opened or saved, and whenever the caption's name
  // or modified mark may have changed.
  void SetAddToRecent(std::function<void(const std::string&)> add) {
    m_addToRecent = std::move(add);
  }
  void SetCaptionChanged(std::function<void()> changed) { m_captionChanged = std::move(changed); }
  // Told whenever CanCopy may have changed.
  void SetCopyChanged(std::function<void()> changed) { m_copyChanged = std::move(changed); }

private:
  void ConnectCommands();
  void Show(Project project, const std::string& path, bool modified);
  void Shown(int selected);
  void UpdateCommands();
  void CopyChanged();
  // Whether the frame's focus is in widget.
  bool HasFocus(const QWidget* widget) const;
  void OnEditCut();
  void OnEditPaste();
  void ConnectClipboard();
  void LookAtClipboard();
  static void NameStep(QAction& command, bool available, const QString& plain,
                       const QString& named, const QString& tip, const QString& step);
  void ScheduleRecovery();
  void WriteRecovery();
  void WatchFile();
  void LookAtFile();
  void TellRecoveryWritten(const RecoveryFile::Failure& failure);
  void AskAboutUnreadableCopies();
  void CaptionChanged();

  UiService& m_ui;
  PrinterSettings& m_printer;
  BookCommands m_book;
  CMainFrame& m_frame;
  CWnd m_owner;  // the frame, which owns the project's boxes and dialogs
  ProjectDocument m_document;
  std::unique_ptr<ProjectEditor> m_editor;
  ProjectView* m_view = nullptr;  // owned by the frame; made by View()
  RecoveryFile m_recovery;
  QTimer m_recoveryTimer;
  ProjectFileWatch m_fileWatch;
  QTimer m_fileTimer;
  bool m_fileChangeTold = false;  // the status bar has said the file changed on disk
  bool m_open = false;
  bool m_clipboardHoldsCalculations = false;
  bool m_recoveryFailing = false;    // the last write of the copy failed
  bool m_recoveryNoticeShown = false;  // the notice of a failed write, shown once a session
  QString m_undoText;                        // 撤消 and 重做 as the menu has them with no step
  QString m_redoText;
  std::function<void(const std::string&)> m_addToRecent;
  std::function<void()> m_captionChanged;
  std::function<void()> m_copyChanged;
};
