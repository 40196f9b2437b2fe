// The project information: fourteen lines of free text, read back only by OK.
#include "app/project_view/project_info_dlg.h"

#include <QDialog>

#include "app/shell/shell_translation.h"
#include "platform/gui/cdata_exchange.h"
#include "res/field_tips.h"
#include "res/project_info_template.h"

namespace {

// Moves the project information between a ProjectInfo and the dialog's edit fields through one
// table that pairs each control id with a string member. The constructor copies the caller's info
// into m_info, and DoDataExchange walks the table in either direction on that copy, so the
// caller's object stays untouched and edits are read through Info().
struct InfoField {
  int id;
  std::string ProjectInfo::*member;
};
// A further field needs its row here as well as a control with that id; the exchange does not
// depend on the order.
constexpr InfoField kInfoFields[] = {
    {IDC_INFO_PROJECT_NAME, &ProjectInfo::projectName},
    {IDC_INFO_PROJECT_NUMBER, &ProjectInfo::projectNumber},
    {IDC_INFO_SUB_ITEM, &ProjectInfo::subItem},
    {IDC_INFO_DESIGN_INSTITUTE, &ProjectInfo::designInstitute},
    {IDC_INFO_CALCULATED_BY, &ProjectInfo::calculatedBy},
    {IDC_INFO_CHECKED_BY, &ProjectInfo::checkedBy},
    {IDC_INFO_APPROVED_BY, &ProjectInfo::approvedBy},
    {IDC_INFO_DATE, &ProjectInfo::date},
    {IDC_INFO_DESIGN_STAGE, &ProjectInfo::designStage},
    {IDC_INFO_AUTHORIZED_BY, &ProjectInfo::authorizedBy},
    {IDC_INFO_PROJECT_LEADER, &ProjectInfo::projectLeader},
    {IDC_INFO_DISCIPLINE_LEADER, &ProjectInfo::disciplineLeader},
    {IDC_INFO_BOOK_NUMBER, &ProjectInfo::bookNumber},
    {IDC_INFO_REVISION, &ProjectInfo::revision},
};

}  // namespace

CProjectInfoDlg::CProjectInfoDlg(UiService& ui, const ProjectInfo& info, CWnd* parent)
    : CDialog(ProjectInfoTemplate, ui, parent), m_info(info) {}

bool CProjectInfoDlg::OnInitDialog() {
  TranslateShellWindow(*dialog());
  DescribeFields(kProjectInfoFieldTips);
  return CDialog::OnInitDialog();
}

void CProjectInfoDlg::DoDataExchange(CDataExchange* pDX) {
  for (const InfoField& field : kInfoFields) {
    CWnd* edit = GetDlgItem(field.id);
    // Without a control for the id, the member keeps the value given to the constructor.
    if (edit == nullptr) continue;
    // True reads the controls into m_info, false fills them from it; no entry is rejected here.
    if (pDX->m_bSaveAndValidate) {
      m_info.*field.member = edit->GetWindowText();
    } else {
      edit->SetWindowText(m_info.*field.member);
    }
  }
}
