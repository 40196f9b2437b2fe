// CDemandDlg: the form of the design hourly hot-water demand tool.
#include "dialogs/demand_dlg.h"

#include <QButtonGroup>
#include <map>
#include <string>

#include "dialogs/demand_notes.h"
#include "dialogs/kept_case.h"
#include "hotwater_demand/calculate_demand.h"
#include "platform/core/field_text.h"
#include "platform/gui/cdata_exchange.h"
#include "report/demand_warning_text.h"
#include "report/warning_text.h"
#include "res/demand_template.h"
#include "res/field_tips.h"

namespace {

struct KeptField {
  const char* key;
  int id;
  float HotWaterDemand::*member;
};

// The typed inputs; ρr is kept only while it is given.
constexpr KeptField kKeptFields[] = {
    {"users", IDC_DEMAND_USERS, &HotWaterDemand::m_users},
    {"quota", IDC_DEMAND_QUOTA, &HotWaterDemand::m_quota},
    {"hourly-factor", IDC_DEMAND_HOURLY_FACTOR, &HotWaterDemand::m_hourlyFactor},
    {"hours", IDC_DEMAND_HOURS, &HotWaterDemand::m_hours},
    {"hot-temp", IDC_DEMAND_HOT_TEMP, &HotWaterDemand::m_hotTemp},
    {"cold-temp", IDC_DEMAND_COLD_TEMP, &HotWaterDemand::m_coldTemp},
    {"loss-factor", IDC_DEMAND_LOSS_FACTOR, &HotWaterDemand::m_lossFactor},
};
constexpr KeptField kKeptDensity{"density", IDC_DEMAND_DENSITY, &HotWaterDemand::m_density};
constexpr const char* kDensityChoiceKey = "density-given";

constexpr int kResultIds[] = {IDC_DEMAND_FLOW, IDC_DEMAND_FLOW_M3, IDC_DEMAND_HEAT,
                              IDC_DEMAND_HEAT_KW};

}  // namespace

CDemandDlg::CDemandDlg(UiService& ui, KeptCase& kept, CWnd* parent) : CDemandDlg(ui, parent) {
  m_kept = &kept;
}

CDemandDlg::CDemandDlg(UiService& ui, const HotWaterDemand& record, CWnd* parent)
    : CDemandDlg(ui, parent) {
  m_openingRecord = record;
}

CDemandDlg::CDemandDlg(UiService& ui, CWnd* parent) : CDialog(kDemandTemplate, ui, parent) {
  OnClicked(IDC_DEMAND_CALCULATE, &CDemandDlg::OnCalculate);
  OnClicked(IDC_DEMAND_DEFAULTS, &CDemandDlg::OnDefaults);
  OnClicked(IDC_DEMAND_NOTES, &CDemandDlg::OnNotes);
  OnClicked(IDC_DEMAND_DENSITY_LOOKUP, &CDemandDlg::OnDensityLookedUp);
  OnClicked(IDC_DEMAND_DENSITY_GIVEN, &CDemandDlg::OnDensityGiven);
}

CDemandDlg::~CDemandDlg() = default;

void CDemandDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (const KeptField& field : kKeptFields) DDX_Text(pDX, field.id, this->*field.member);
  DDX_Radio(pDX, IDC_DEMAND_DENSITY_LOOKUP, m_densityGiven);
  DDX_Text(pDX, IDC_DEMAND_DENSITY, m_density);
  DDX_Text(pDX, IDC_DEMAND_FLOW, m_hourlyFlow);
  DDX_Text(pDX, IDC_DEMAND_FLOW_M3, m_hourlyFlowM3);
  DDX_Text(pDX, IDC_DEMAND_HEAT, m_hourlyHeat);
  DDX_Text(pDX, IDC_DEMAND_HEAT_KW, m_hourlyHeatKw);
}

bool CDemandDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  DescribeFields(kDemandFieldTips);
  ApplyOpeningValues(*this);
  if (m_kept != nullptr) RestoreKeptCase(*m_kept);
  if (m_openingRecord) static_cast<HotWaterDemand&>(*this) = *m_openingRecord;
  EnableDensityField();
  UpdateData(false);
  return true;
}

void CDemandDlg::OnOK() {
  KeepCase();
  CDialog::OnOK();
}

void CDemandDlg::OnCancel() {
  KeepCase();
  CDialog::OnCancel();
}

// The results and a looked-up ρr are left as they are, as at the opening.
void CDemandDlg::OnDefaults() {
  ApplyOpeningValues(*this);
  EnableDensityField();
  UpdateData(false);
}

void CDemandDlg::OnNotes() { MessageBox(DemandNotes(), "说明", MB_OK | MB_ICONINFORMATION); }

void CDemandDlg::OnDensityLookedUp() { SelectDensity(0); }

void CDemandDlg::OnDensityGiven() { SelectDensity(1); }

// The choice follows the button even when a field could not be read; the fields are rewritten
// only from values just read.
void CDemandDlg::SelectDensity(int given) {
  const bool read = UpdateData(true);
  m_densityGiven = given;
  EnableDensityField();
  if (read) UpdateData(false);
}

void CDemandDlg::EnableDensityField() {
  GetDlgItem(IDC_DEMAND_DENSITY)->EnableWindow(m_densityGiven != 0);
}

// A field that cannot be read has had its prompt and the focus; a refused input is told by the
// field it names, and the results stay as they were.
void CDemandDlg::OnCalculate() {
  if (!UpdateData(true)) return;
  const DemandOutcome outcome = CalculateDemand(*this);
  if (outcome != DemandOutcome::Calculated) {
    MessageBox(DemandOutcomeMessage(outcome));
    return;
  }
  UpdateData(false);
  ShowWarnings(DemandDesignNotes(*this));
}

void CDemandDlg::ShowWarnings(const std::vector<DemandWarning>& warnings) {
  CWnd* line = GetDlgItem(IDC_DEMAND_WARNINGS);
  line->SetWindowText(WarningLine(warnings));
  line->SetToolTip(line->GetWindowText());
  for (const int id : kResultIds) {
    CWnd* field = GetDlgItem(id);
    std::string tip = field->GetWindowText();
    for (const DemandWarning& warning : warnings) tip += "\n" + WarningText(warning);
    field->SetToolTip(tip);
  }
}

// Field by field: what does not pass the field's own rules keeps its opening value.
void CDemandDlg::RestoreKeptCase(KeptCase& kept) {
  if (const std::optional<int> given = kept.Int(kDensityChoiceKey); given == 0 || given == 1) {
    m_densityGiven = *given;
  }
  for (const KeptField& field : kKeptFields) {
    if (const std::optional<float> value = kept.Float(field.key)) this->*field.member = *value;
  }
  if (m_densityGiven == 0) return;
  if (const std::optional<float> value = kept.Float(kKeptDensity.key)) m_density = *value;
}

// The form as it shows: what the user typed last, read back by the rules when it is used.
void CDemandDlg::KeepCase() {
  std::map<std::string, std::string> texts;
  const int given = RadioGroup(IDC_DEMAND_DENSITY_LOOKUP)->checkedId();
  texts[kDensityChoiceKey] = FieldTextFromInt(given);
  for (const KeptField& field : kKeptFields)
    texts[field.key] = GetDlgItem(field.id)->GetWindowText();
  if (given == 1) texts[kKeptDensity.key] = GetDlgItem(kKeptDensity.id)->GetWindowText();
  if (m_kept != nullptr) m_kept->Keep(texts);
  KeptCase shown(std::move(texts));
  RestoreKeptCase(shown);
}
