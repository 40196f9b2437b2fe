// CProjectInfoDlg: the project information on template 101.
#pragma once

#include "platform/gui/cdialog.h"
#include "project/project.h"

class CProjectInfoDlg : public CDialog {
public:
  CProjectInfoDlg(UiService& ui, const ProjectInfo& info, CWnd* parent = nullptr);

  // The entries as OK closed the dialog; as given while it has not.
  const ProjectInfo& Info() const { return m_info; }

protected:
  // Shows its caption and buttons in the user's language.
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

private:
  ProjectInfo m_info;
};
