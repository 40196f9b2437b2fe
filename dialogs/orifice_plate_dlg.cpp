// COrificePlateDlg: the form of the pressure-reducing orifice plate tool.
#include "dialogs/orifice_plate_dlg.h"

#include <QButtonGroup>
#include <map>
#include <string>

#include "dialogs/installation_notes.h"
#include "dialogs/kept_case.h"
#include "orifice/calculate_orifice.h"
#include "platform/core/field_text.h"
#include "platform/gui/cdata_exchange.h"
#include "report/warning_text.h"
#include "res/field_tips.h"
#include "res/orifice_template.h"

namespace {

template <class T>
struct KeptField {
  const char* key;
  int id;
  T OrificePlateDesign::*member;
};

// The quantity given in each mode, by the mode's index; the other one is the result, not kept.
constexpr KeptField<float> kKnownQuantity[] = {
    {"head-loss", IDC_ORIFICE_HEAD_LOSS, &OrificePlateDesign::m_headLoss},
    {"orifice-diameter", IDC_ORIFICE_DIAMETER, &OrificePlateDesign::m_orificeDiameter},
};
constexpr KeptField<int> kKeptSizes[] = {
    {"upstream-dn", IDC_ORIFICE_UPSTREAM_DN, &OrificePlateDesign::m_upstreamDN},
    {"downstream-dn", IDC_ORIFICE_DOWNSTREAM_DN, &OrificePlateDesign::m_downstreamDN},
};
constexpr KeptField<float> kKeptFlow{"flow", IDC_ORIFICE_FLOW, &OrificePlateDesign::m_flow};
constexpr const char* kModeKey = "known";

bool IsMode(int solveFor) { return solveFor == 0 || solveFor == 1; }

std::string Listed(const std::vector<std::string>& sizes) {
  std::string list;
  for (const std::string& size : sizes) list += (list.empty() ? "" : ", ") + size;
  return list;
}

}  // namespace

COrificePlateDlg::COrificePlateDlg(UiService& ui, KeptCase& kept, CWnd* parent)
    : COrificePlateDlg(ui, parent) {
  m_kept = &kept;
}

COrificePlateDlg::COrificePlateDlg(UiService& ui, const OrificePlateDesign& record, CWnd* parent)
    : COrificePlateDlg(ui, parent) {
  m_openingRecord = record;
}

COrificePlateDlg::COrificePlateDlg(UiService& ui, CWnd* parent)
    : CDialog(kOrificeTemplate, ui, parent) {
  OnClicked(IDC_ORIFICE_KNOWN_DIAMETER, &COrificePlateDlg::OnKnownDiameter);
  OnClicked(IDC_ORIFICE_KNOWN_HEAD_LOSS, &COrificePlateDlg::OnKnownHeadLoss);
  OnClicked(IDC_ORIFICE_CALCULATE, &COrificePlateDlg::OnCalculate);
  OnClicked(IDC_ORIFICE_NOTES, &COrificePlateDlg::OnInstallationNotes);
  OnClicked(IDC_ORIFICE_DEFAULTS, &COrificePlateDlg::OnDefaults);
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
  const std::vector<std::string> sizes = PipeSizes();
  DescribeFields(kOrificeFieldTips, Listed(sizes));
  for (const KeptField<int>& field : kKeptSizes) OfferChoices(field.id, sizes);
  ApplyOpeningValues(*this);
  if (m_kept != nullptr) RestoreKeptCase(*m_kept);
  if (m_openingRecord) static_cast<OrificePlateDesign&>(*this) = *m_openingRecord;
  EnableQuantityFields(m_solveFor);
  UpdateData(false);
  return true;  // the focus goes to the first tab stop, "计算"
}

void COrificePlateDlg::OnOK() {
  KeepCase();  // kept again, should the form stay open for a field it cannot read
  CDialog::OnOK();
}

void COrificePlateDlg::OnCancel() {
  KeepCase();
  CDialog::OnCancel();
}

// The bore is left as it is, as at the opening: in mode 0 it is the last result.
void COrificePlateDlg::OnDefaults() {
  ApplyOpeningValues(*this);
  EnableQuantityFields(m_solveFor);
  UpdateData(false);
}

// Field by field: what does not pass the field's own rules keeps its opening value.
void COrificePlateDlg::RestoreKeptCase(KeptCase& kept) {
  const std::optional<int> mode = kept.Int(kModeKey);
  if (mode && IsMode(*mode)) m_solveFor = *mode;
  for (const KeptField<float>& field : {kKnownQuantity[m_solveFor], kKeptFlow}) {
    if (const std::optional<float> value = kept.Float(field.key)) this->*field.member = *value;
  }
  for (const KeptField<int>& field : kKeptSizes) {
    if (const std::optional<int> value = kept.Int(field.key)) this->*field.member = *value;
  }
}

// The form as it shows: what the user typed last, read back by the rules when it is used.
// A field shows the shortest text of its value, which reads back as the same bits: an untouched
// form gives back the record it opened on.
void COrificePlateDlg::KeepCase() {
  std::map<std::string, std::string> texts;
  const int mode = RadioGroup(IDC_ORIFICE_KNOWN_HEAD_LOSS)->checkedId();
  texts[kModeKey] = FieldTextFromInt(mode);
  if (IsMode(mode)) {
    const KeptField<float>& known = kKnownQuantity[mode];
    texts[known.key] = GetDlgItem(known.id)->GetWindowText();
  }
  texts[kKeptFlow.key] = GetDlgItem(kKeptFlow.id)->GetWindowText();
  for (const KeptField<int>& field : kKeptSizes)
    texts[field.key] = GetDlgItem(field.id)->GetWindowText();
  if (m_kept != nullptr) m_kept->Keep(texts);
  KeptCase shown(std::move(texts));
  RestoreKeptCase(shown);
}

void COrificePlateDlg::OnKnownDiameter() { SelectMode(1); }

void COrificePlateDlg::OnKnownHeadLoss() { SelectMode(0); }

// The mode follows the button even when a field could not be read; the fields are rewritten
// only from values just read, so that no text the user typed is replaced by an older value.
void COrificePlateDlg::SelectMode(int solveFor) {
  const bool read = UpdateData(true);
  m_solveFor = solveFor;
  EnableQuantityFields(solveFor);
  if (read) UpdateData(false);
}

void COrificePlateDlg::EnableQuantityFields(int solveFor) {
  GetDlgItem(IDC_ORIFICE_HEAD_LOSS)->EnableWindow(solveFor == 0);
  GetDlgItem(IDC_ORIFICE_DIAMETER)->EnableWindow(solveFor != 0);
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
  line->SetToolTip(line->GetWindowText());  // whole, should it outgrow its five lines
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
  MessageBox(InstallationNotes() + "\n" + PipeSizeNotes(), "说明", MB_OK | MB_ICONINFORMATION);
}
