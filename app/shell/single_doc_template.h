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
class PrinterSettings;
class UiService;

class CSingleDocTemplate {
public:
  // addToRecent is told the path (bytes) of every document opened or saved.
  CSingleDocTemplate(UiService& ui, PrinterSettings& printer,
                     std::function<void(const std::string&)> addToRecent);
  ~CSingleDocTemplate();
  CSingleDocTemplate(const CSingleDocTemplate&) = delete;
  CSingleDocTemplate& operator=(const CSingleDocTemplate&) = delete;

  // An empty path makes a new document, any other opens that file (bytes, as the system gave
  // them). The first call makes the frame and the view. A failure has been reported to the
  // user; the document is as it was, and a frame made by this call is gone again.
  bool OpenDocumentFile(const std::string& path);

  // Save: to the document's file, asking for a name when it has none. Save As: always asks.
  bool OnFileSave();
  bool OnFileSaveAs();

  // The welcome caption, followed by the document's name when it has a file.
  void UpdateFrameTitle();

  CMainFrame* MainFrame() const { return m_frame.get(); }
  CTavoView* View() const { return m_view; }
  const CTavoDoc& Document() const { return m_doc; }

private:
  void CreateFrame();
  bool DoSave(bool askName);
  void ReportFailure();
  // The owner of the boxes and dialogs the document's commands open: the frame once shown.
  CWnd* Owner();

  UiService& m_ui;
  PrinterSettings& m_printer;
  std::function<void(const std::string&)> m_addToRecent;
  CTavoDoc m_doc;
  std::unique_ptr<CMainFrame> m_frame;
  CTavoView* m_view = nullptr;  // owned by the frame
  CWnd m_frameWnd;
};
