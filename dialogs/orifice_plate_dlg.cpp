// COrificePlateDlg: the form of the pressure-reducing orifice plate tool.
#include "dialogs/orifice_plate_dlg.h"

#include "dialogs/installation_notes.h"
#include "orifice/calculate_orifice.h"
#include "platform/gui/cdata_exchange.h"
#include "report/warning_text.h"
#include "res/orifice_template.h"

COrificePlateDlg::COrificePlateDlg(UiService& ui, CWnd* parent)
    : CDialog(kOrificeTemplate, ui, parent) {
  OnClicked(IDC_ORIFICE_KNOWN_DIAMETER, &COrificePlateDlg::OnKnownDiameter);
  OnClicked(IDC_ORIFICE_KNOWN_HEAD_LOSS, &COrificePlateDlg::OnKnownHeadLoss);
  OnClicked(IDC_ORIFICE_CALCULATE, &COrificePlateDlg::OnCalculate);
  OnClicked(IDC_ORIFICE_NOTES, &COrificePlateDlg::OnInstallationNotes);
}

COrificePlateDlg::~COrificePlateDlg() = default;

void COrificePlateDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_ORIFICE_DIAMETER, m_orificeDiameter);
  DDX_Text(pDX, IDC_ORIFICE_HEAD_LOSS, m_headLoss);
  DDX_Radio(pDX, IDC_ORIFICE_KNOWN_HEAD_LOSS, m_solveFor);
  DDX_Text(pDX, IDC_ORIFICE_UPSTREAM_DN, m_upstreamDN);
  DDX_Text(pDX, IDC_ORIFICE_DOWNSTREAM_DN, m_downstreamDN);
  DDX_Text(pDX, IDC_ORIFICE_FLOW, m_flow);
}

bool COrificePlateDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  ApplyOpeningValues(*this);
  GetDlgItem(IDC_ORIFICE_DIAMETER)->EnableWindow(false);
  UpdateData(false);
  return true;  // the focus goes to the first tab stop, "计算"
}

void COrificePlateDlg::OnKnownDiameter() { SelectMode(1); }

void COrificePlateDlg::OnKnownHeadLoss() { SelectMode(0); }

// The mode follows the button even when a field could not be read; the fields are rewritten
// only from values just read, so that no text the user typed is replaced by an older value.
void COrificePlateDlg::SelectMode(int solveFor) {
  const bool read = UpdateData(true);
  m_solveFor = solveFor;
  GetDlgItem(IDC_ORIFICE_HEAD_LOSS)->EnableWindow(solveFor == 0);
  GetDlgItem(IDC_ORIFICE_DIAMETER)->EnableWindow(solveFor != 0);
  if (read) UpdateData(false);
}

// A field that cannot be read has had its prompt and the focus; calculating from the older
// values behind it would show results for numbers the user no longer sees.
void COrificePlateDlg::OnCalculate() {
  if (!UpdateData(true)) return;
  std::vector<OrificeWarning> warnings;
  const OrificeOutcome outcome = CalculateOrifice(*this, warnings);
  if (outcome != OrificeOutcome::Calculated) {
    MessageBox(OrificeOutcomeMessage(outcome));
    return;
  }
  UpdateData(false);
  ShowWarnings(warnings);
}

void COrificePlateDlg::ShowWarnings(const std::vector<OrificeWarning>& warnings) {
  CWnd* line = GetDlgItem(IDC_ORIFICE_WARNINGS);
  line->SetWindowText(WarningLine(warnings));
  line->SetToolTip(line->GetWindowText());  // whole, should it outgrow its two lines
  const int resultId = m_solveFor == 0 ? IDC_ORIFICE_DIAMETER : IDC_ORIFICE_HEAD_LOSS;
  for (const int id : {IDC_ORIFICE_DIAMETER, IDC_ORIFICE_HEAD_LOSS}) {
    CWnd* field = GetDlgItem(id);
    std::string tip = field->GetWindowText();
    if (id == resultId) {
      for (const OrificeWarning& warning : warnings) tip += "\n" + WarningText(warning);
    }
    field->SetToolTip(tip);
  }
}

void COrificePlateDlg::OnInstallationNotes() {
  MessageBox(InstallationNotes(), "说明", MB_OK | MB_ICONINFORMATION);
}
