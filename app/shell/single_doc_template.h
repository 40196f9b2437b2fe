// CSingleDocTemplate: the one document, its main frame and its view, made and kept together.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "app/report_view/tavo_doc.h"
#include "platform/gui/cwnd.h"

class CMainFrame;
class CTavoView;
class ProjectWorkspace;
class PrinterSettings;
class UiService;

class CSingleDocTemplate {
public:
  // addToRecent is told the path (bytes) of every document opened or saved. A project's
  // recovery copy is kept in recoveryFolder (bytes).
  CSingleDocTemplate(UiService& ui, PrinterSettings& printer,
                     std::function<void(const std::string&)> addToRecent,
                     std::string recoveryFolder);
  ~CSingleDocTemplate();
  CSingleDocTemplate(const CSingleDocTemplate&) = delete;
  CSingleDocTemplate& operator=(const CSingleDocTemplate&) = delete;

  // An empty path makes a new document, any other opens that file (bytes, as the system gave
  // them): a project by its extension, else a report. The first call makes the frame and the
  // view. A failure has been reported to the user; the document is as it was, and a frame made
  // by this call is gone again. An open project with unsaved changes is asked about first.
  bool OpenDocumentFile(const std::string& path);
  // A new, empty project in place of whatever was shown.
  bool NewProject();
  // Offers the recovery copy of a project an earlier run left unsaved.
  void OfferRecovery();

  // Save: to the project's or the report's file, asking for a name when it has none. Save As:
  // always asks.
  bool OnFileSave();
  bool OnFileSaveAs();

  // The welcome caption, followed by the project's name with its modified mark, or by the
  // report's name when it has a file.
  void UpdateFrameTitle();

  CMainFrame* MainFrame() const { return m_frame.get(); }
  CTavoView* View() const { return m_view; }
  const CTavoDoc& Document() const { return m_doc; }
  ProjectWorkspace& Workspace() const { return *m_workspace; }

private:
  void CreateFrame();
  bool DoSave(bool askName);
  bool OpenReport(const std::string& path, bool created);
  void OnFilePrint();
  void OnFilePrintPreview();
  void ReportFailure();
  // 复制 enabled while what is shown has something to copy.
  void UpdateCopyCommand();
  // The owner of the boxes and dialogs the document's commands open: the frame once shown.
  CWnd* Owner();

  UiService& m_ui;
  PrinterSettings& m_printer;
  std::function<void(const std::string&)> m_addToRecent;
  std::string m_recoveryFolder;
  CTavoDoc m_doc;
  // Gone after the frame, whose widgets may still tell it of their changes while they go.
  std::unique_ptr<ProjectWorkspace> m_workspace;
  std::unique_ptr<CMainFrame> m_frame;
  CTavoView* m_view = nullptr;  // owned by the frame
  CWnd m_frameWnd;
};
