// CAboutDlg: the About box on template 100.
#pragma once

#include "platform/gui/cdialog.h"

class CAboutDlg : public CDialog {
public:
  explicit CAboutDlg(UiService& ui, CWnd* parent = nullptr);

protected:
  // Shows its texts in the user's language.
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
};
