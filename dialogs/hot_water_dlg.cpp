// The hot-water dialog: its data exchange, its handlers and the control of a calculation run.
#include "dialogs/hot_water_dlg.h"

#include <QButtonGroup>
#include <map>

#include "dialogs/kept_case.h"
#include "dialogs/parameter_notes.h"
#include "hotwater/fuel_catalogue.h"
#include "hotwater/hot_water_run.h"
#include "hotwater/input_ranges.h"
#include "platform/core/field_text.h"
#include "platform/gui/cdata_exchange.h"
#include "platform/gui/shell_text.h"
#include "report/calculation_report.h"
#include "report/warning_text.h"
#include "res/field_tips.h"
#include "res/hot_water_template.h"

namespace {

struct ResultControl {
  HotWaterQuantity result;
  int id;
};

constexpr ResultControl kResultControls[] = {
    {HotWaterQuantity::HourlyHeat, IDC_HOTWATER_HOURLY_HEAT},
    {HotWaterQuantity::MediumConsumption, IDC_HOTWATER_MEDIUM_CONSUMPTION},
    {HotWaterQuantity::TransferArea, IDC_HOTWATER_TRANSFER_AREA},
    {HotWaterQuantity::CirculationFlow, IDC_HOTWATER_CIRCULATION_FLOW},
    {HotWaterQuantity::FuelConsumption, IDC_HOTWATER_FUEL_CONSUMPTION},
};

}  // namespace

// An input the form keeps when it closes, by its key in the kept case, with the range its field
// is checked against (none: any number).
struct KeptHotWaterField {
  const char* key;
  int id;
  float HotWaterDesign::*member;
  const InputRange* range;
};

namespace {

constexpr KeptHotWaterField kKeptFields[] = {
    {"max-hourly-flow", IDC_HOTWATER_MAX_HOURLY_FLOW, &HotWaterDesign::m_maxHourlyFlow,
     &kMaxHourlyFlowRange},
    {"hot-temp", IDC_HOTWATER_HOT_TEMP, &HotWaterDesign::m_hotTemp, &kHotTempRange},
    {"cold-temp", IDC_HOTWATER_COLD_TEMP, &HotWaterDesign::m_coldTemp, &kColdTempRange},
    {"loss-factor", IDC_HOTWATER_LOSS_FACTOR, &HotWaterDesign::m_lossFactor, &kLossFactorRange},
    {"scale-factor", IDC_HOTWATER_SCALE_FACTOR, &HotWaterDesign::m_scaleFactor, &kScaleFactorRange},
    {"transfer-coeff", IDC_HOTWATER_TRANSFER_COEFF, &HotWaterDesign::m_transferCoeff, nullptr},
    {"pipe-loss-percent", IDC_HOTWATER_PIPE_LOSS_PERCENT, &HotWaterDesign::m_pipeLossPercent,
     nullptr},
    {"pipe-temp-drop", IDC_HOTWATER_PIPE_TEMP_DROP, &HotWaterDesign::m_pipeTempDrop, nullptr},
    {"extra-flow-percent", IDC_HOTWATER_EXTRA_FLOW_PERCENT, &HotWaterDesign::m_extraFlowPercent,
     nullptr},
    {"medium-out-temp", IDC_HOTWATER_MEDIUM_OUT_TEMP, &HotWaterDesign::m_mediumOutTemp,
     &kMediumOutTempRange},
    {"medium-in-temp", IDC_HOTWATER_MEDIUM_IN_TEMP, &HotWaterDesign::m_mediumInTemp, nullptr},
    {"steam-pressure", IDC_HOTWATER_STEAM_PRESSURE, &HotWaterDesign::m_steamPressure, nullptr},
};

// H and E belong to the fuel: without a kept value of their own they take the kept fuel's
// presets, and without a kept fuel they are not read at all.
constexpr KeptHotWaterField kKeptPresets[] = {
    {"calorific-value", IDC_HOTWATER_CALORIFIC_VALUE, &HotWaterDesign::m_calorificValue, nullptr},
    {"heater-efficiency", IDC_HOTWATER_HEATER_EFFICIENCY, &HotWaterDesign::m_heaterEfficiency,
     nullptr},
};

struct KeptChoice {
  const char* key;
  int firstButton;
  int HotWaterDesign::*member;
};
constexpr KeptChoice kKeptChoices[] = {
    {"medium", IDC_HOTWATER_STEAM, &HotWaterDesign::m_mediumKind},
    {"heater", IDC_HOTWATER_STORAGE_HEATER, &HotWaterDesign::m_heaterKind},
};
constexpr int kChoicesPerGroup = 2;
constexpr const char* kFuelKey = "fuel";

std::optional<float> KeptValue(KeptCase& kept, const KeptHotWaterField& field) {
  const std::optional<float> value = kept.Float(field.key);
  if (value && field.range != nullptr &&
      !IsWithinMinMaxFloat(*value, field.range->min, field.range->max))
    return std::nullopt;
  return value;
}

}  // namespace

CHotWaterDlg::CHotWaterDlg(UiService& ui, KeptCase& kept, CWnd* parent) : CHotWaterDlg(ui, parent) {
  m_kept = &kept;
}

CHotWaterDlg::CHotWaterDlg(UiService& ui, const HotWaterDesign& record, int fuel, CWnd* parent)
    : CHotWaterDlg(ui, parent) {
  m_openingRecord.emplace(record, fuel);
}

CHotWaterDlg::CHotWaterDlg(UiService& ui, CWnd* parent) : CDialog(kHotWaterTemplate, ui, parent) {
  OnClicked(IDC_HOTWATER_INSTANTANEOUS_HEATER, &CHotWaterDlg::OnInstantaneousHeater);
  OnClicked(IDC_HOTWATER_STORAGE_HEATER, &CHotWaterDlg::OnStorageHeater);
  OnClicked(IDC_HOTWATER_HOT_WATER, &CHotWaterDlg::OnHotWaterMedium);
  OnClicked(IDC_HOTWATER_STEAM, &CHotWaterDlg::OnSteamMedium);
  OnClicked(IDC_HOTWATER_CALCULATE, &CHotWaterDlg::CalculateHotWater);
  OnClicked(IDC_HOTWATER_SAVE_RESULTS, &CHotWaterDlg::OnSaveResults);
  OnClicked(IDC_HOTWATER_NOTES, &CHotWaterDlg::OnParameterNotes);
  OnSelChange(IDC_HOTWATER_FUEL_LIST, &CHotWaterDlg::OnFuelSelChange);
  OnClicked(IDC_HOTWATER_DEFAULTS, &CHotWaterDlg::OnDefaults);
}

CHotWaterDlg::~CHotWaterDlg() = default;

void CHotWaterDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_HOTWATER_FUEL_UNIT, m_unitLabel);
  DDX_Control(pDX, IDC_HOTWATER_FUEL_LIST, m_fuelList);
  DDX_Text(pDX, IDC_HOTWATER_MAX_HOURLY_FLOW, m_maxHourlyFlow);
  DDV_MinMaxFloat(pDX, m_maxHourlyFlow, kMaxHourlyFlowRange.min, kMaxHourlyFlowRange.max);
  DDX_Text(pDX, IDC_HOTWATER_HOT_TEMP, m_hotTemp);
  DDV_MinMaxFloat(pDX, m_hotTemp, kHotTempRange.min, kHotTempRange.max);
  DDX_Text(pDX, IDC_HOTWATER_COLD_TEMP, m_coldTemp);
  DDV_MinMaxFloat(pDX, m_coldTemp, kColdTempRange.min, kColdTempRange.max);
  DDX_Text(pDX, IDC_HOTWATER_LOSS_FACTOR, m_lossFactor);
  DDV_MinMaxFloat(pDX, m_lossFactor, kLossFactorRange.min, kLossFactorRange.max);
  DDX_Text(pDX, IDC_HOTWATER_SCALE_FACTOR, m_scaleFactor);
  DDV_MinMaxFloat(pDX, m_scaleFactor, kScaleFactorRange.min, kScaleFactorRange.max);
  DDX_Text(pDX, IDC_HOTWATER_TRANSFER_COEFF, m_transferCoeff);
  DDX_Text(pDX, IDC_HOTWATER_PIPE_LOSS_PERCENT, m_pipeLossPercent);
  DDX_Text(pDX, IDC_HOTWATER_PIPE_TEMP_DROP, m_pipeTempDrop);
  DDX_Text(pDX, IDC_HOTWATER_EXTRA_FLOW_PERCENT, m_extraFlowPercent);
  DDX_Text(pDX, IDC_HOTWATER_MEDIUM_OUT_TEMP, m_mediumOutTemp);
  DDV_MinMaxFloat(pDX, m_mediumOutTemp, kMediumOutTempRange.min, kMediumOutTempRange.max);
  DDX_Text(pDX, IDC_HOTWATER_MEDIUM_IN_TEMP, m_mediumInTemp);
  DDX_Text(pDX, IDC_HOTWATER_STEAM_PRESSURE, m_steamPressure);
  DDX_Text(pDX, IDC_HOTWATER_TRANSFER_AREA, m_transferArea);
  DDX_Text(pDX, IDC_HOTWATER_HOURLY_HEAT, m_hourlyHeat);
  DDX_Text(pDX, IDC_HOTWATER_CIRCULATION_FLOW, m_circulationFlow);
  DDX_Text(pDX, IDC_HOTWATER_MEDIUM_CONSUMPTION, m_mediumConsumption);
  DDX_Radio(pDX, IDC_HOTWATER_STEAM, m_mediumKind);
  DDX_Radio(pDX, IDC_HOTWATER_STORAGE_HEATER, m_heaterKind);
  DDX_Text(pDX, IDC_HOTWATER_HEATER_EFFICIENCY, m_heaterEfficiency);
  DDX_Text(pDX, IDC_HOTWATER_CALORIFIC_VALUE, m_calorificValue);
  DDX_Text(pDX, IDC_HOTWATER_FUEL_CONSUMPTION, m_fuelConsumption);
}

bool CHotWaterDlg::OnInitDialog() {
  CDialog::OnInitDialog();  // its writing exchange attaches m_unitLabel and m_fuelList
  DescribeFields(kHotWaterFieldTips);

  for (const FuelEntry& fuel : FuelCatalogue) m_fuelList.AddString(fuel.listLabel);
  PutOpeningValues();
  if (m_kept != nullptr) RestoreKeptCase(*m_kept);
  if (m_openingRecord) OpenOnRecord(m_openingRecord->first, m_openingRecord->second);
  EnableMediumFields(m_mediumKind == 0);
  if (!m_flowSource.empty()) ShowFlowSource();

  UpdateData(false);
  return true;  // focus on the first tab stop, the flow
}

// The caption and the field's description name the calculation the flow comes from.
void CHotWaterDlg::ShowFlowSource() {
  CWnd* flow = GetDlgItem(IDC_HOTWATER_MAX_HOURLY_FLOW);
  flow->EnableWindow(false);
  const QString source = QString::fromStdString(m_flowSource);
  flow->SetDescription(flow->GetDescription() + "\n" +
                       ShellResString(IDS_FLOW_TAKEN_FROM).arg(source).toStdString());
  SetWindowText(ShellResString(IDS_FLOW_TAKEN_CAPTION)
                    .arg(QString::fromStdString(GetWindowText()), source)
                    .toStdString());
}

void CHotWaterDlg::OnOK() {
  KeepCase();  // kept again, should the form stay open for a field it cannot read
  CDialog::OnOK();
}

void CHotWaterDlg::OnCancel() {
  KeepCase();
  CDialog::OnCancel();
}

void CHotWaterDlg::OnDefaults() {
  PutOpeningValues();
  EnableMediumFields(m_mediumKind == 0);
  UpdateData(false);
}

void CHotWaterDlg::PutOpeningValues() {
  // The opening values include the first fuel's H and E, the entry selected with them.
  ApplyOpeningValues(*this);
  SelectFuel(0, FuelCatalogue[0]);
}

void CHotWaterDlg::SelectFuel(int index, const FuelEntry& fuel) {
  m_fuelList.SetCurSel(index);
  m_unitLabel.SetWindowText(fuel.formUnit);
  ApplyFuelPresets(fuel);
}

void CHotWaterDlg::ApplyFuelPresets(const FuelEntry& fuel) {
  m_calorificValue = fuel.calorificValue;
  m_heaterEfficiency = fuel.heaterEfficiency;
}

// Field by field: what does not pass the field's own rules keeps its opening value.
void CHotWaterDlg::RestoreKeptCase(KeptCase& kept) {
  RestoreKeptFields(kept, kKeptFields);
  for (const KeptChoice& choice : kKeptChoices) {
    const std::optional<int> index = kept.Int(choice.key);
    if (index && *index >= 0 && *index < kChoicesPerGroup) this->*choice.member = *index;
  }
  const std::optional<int> fuelIndex = kept.Int(kFuelKey);
  const FuelEntry* fuel = fuelIndex ? LookupFuel(*fuelIndex) : nullptr;
  if (fuel == nullptr) return;
  SelectFuel(*fuelIndex, *fuel);
  RestoreKeptFields(kept, kKeptPresets);
}

void CHotWaterDlg::RestoreKeptFields(KeptCase& kept, std::span<const KeptHotWaterField> fields) {
  for (const KeptHotWaterField& field : fields) {
    if (const std::optional<float> value = KeptValue(kept, field)) this->*field.member = *value;
  }
}

// Every bit as given: H and E are the record's, not the fuel's presets.
void CHotWaterDlg::OpenOnRecord(const HotWaterDesign& record, int fuel) {
  static_cast<HotWaterDesign&>(*this) = record;
  m_saveReport = 0;
  if (const FuelEntry* entry = LookupFuel(fuel)) SelectFuel(fuel, *entry);
  m_calorificValue = record.m_calorificValue;
  m_heaterEfficiency = record.m_heaterEfficiency;
}

HotWaterDesign CHotWaterDlg::ClosedRecord() const {
  HotWaterDesign record = *this;
  record.m_saveReport = 0;
  return record;
}

// The form as it shows: what the user typed last, read back by the rules when it is used.
// A field shows the shortest text of its value, which reads back as the same bits: an untouched
// form gives back the record it opened on.
void CHotWaterDlg::KeepCase() {
  std::map<std::string, std::string> texts;
  using Fields = std::span<const KeptHotWaterField>;
  for (const Fields fields : {Fields(kKeptFields), Fields(kKeptPresets)}) {
    for (const KeptHotWaterField& field : fields)
      texts[field.key] = GetDlgItem(field.id)->GetWindowText();
  }
  for (const KeptChoice& choice : kKeptChoices)
    texts[choice.key] = FieldTextFromInt(RadioGroup(choice.firstButton)->checkedId());
  texts[kFuelKey] = FieldTextFromInt(m_fuelList.GetCurSel());
  if (m_kept != nullptr) m_kept->Keep(texts);
  KeptCase shown(std::move(texts));
  RestoreKeptCase(shown);
  m_closedFuel = m_fuelList.GetCurSel();
}

void CHotWaterDlg::OnInstantaneousHeater() { m_heaterKind = 1; }

void CHotWaterDlg::OnStorageHeater() { m_heaterKind = 0; }

void CHotWaterDlg::OnHotWaterMedium() {
  m_mediumKind = 1;
  EnableMediumFields(false);
}

void CHotWaterDlg::OnSteamMedium() {
  m_mediumKind = 0;
  EnableMediumFields(true);
}

void CHotWaterDlg::EnableMediumFields(bool steam) {
  GetDlgItem(IDC_HOTWATER_MEDIUM_UNIT)->SetWindowText(MediumConsumptionUnit(steam ? 0 : 1));
  GetDlgItem(IDC_HOTWATER_STEAM_PRESSURE)->EnableWindow(steam);
  GetDlgItem(IDC_HOTWATER_MEDIUM_IN_TEMP)->EnableWindow(!steam);
  GetDlgItem(IDC_HOTWATER_MEDIUM_OUT_TEMP)->EnableWindow(!steam);
}

void CHotWaterDlg::OnSaveResults() {
  m_saveReport = 1;
  CalculateHotWater();
}

void CHotWaterDlg::CalculateHotWater() {
  // A field that cannot be read leaves its prompt and the focus on it, and nothing else: no
  // results from a half-read record, and the user's typing stays where it is.
  if (UpdateData(true)) RunCalculation();
  m_saveReport = 0;  // whichever way the run ended, the request belonged to this press alone
}

void CHotWaterDlg::RunCalculation() {
  const bool withReport = m_saveReport != 0;
  CalculationReport report;
  if (withReport && !OpenReport(report)) return;  // cancelled, or "不能打开文件" shown

  const int fuelIndex = m_fuelList.GetCurSel();
  const HotWaterWorking working = RunHotWaterCalculation(*this, fuelIndex);
  const bool reportWritten = withReport && report.Write(*this, working, fuelIndex);
  UpdateData(false);
  ShowWarnings(working.warnings);
  // The results stand; only the file is missing, and the earlier one is intact.
  if (withReport && !reportWritten) MessageBox(report.ErrorText());
  if (reportWritten) m_writtenReport = report.PathName();
}

void CHotWaterDlg::ShowWarnings(const std::vector<HotWaterWarning>& warnings) {
  CWnd* line = GetDlgItem(IDC_HOTWATER_WARNINGS);
  line->SetWindowText(WarningLine(warnings));
  line->SetToolTip(line->GetWindowText());  // whole, should it outgrow its eight lines
  for (const ResultControl& control : kResultControls) {
    CWnd* field = GetDlgItem(control.id);
    std::string tip = field->GetWindowText();
    for (const HotWaterWarning& warning : warnings) {
      if (warning.Affects(control.result)) tip += "\n" + WarningText(warning);
    }
    field->SetToolTip(tip);
  }
}

bool CHotWaterDlg::OpenReport(CalculationReport& report) {
  const SaveFileRequest request{.defaultExtension = "txt",
                                .initialName = "*.txt",
                                .hideReadOnly = true,
                                .overwritePrompt = true};
  const std::optional<std::string> path = Ui().ChooseSaveFile(this, request);
  if (!path) return false;
  if (report.Open(*path)) return true;
  MessageBox("不能打开文件");
  return false;
}

void CHotWaterDlg::OnParameterNotes() {
  // The notes hold tables: shown on a fixed-pitch grid so that their columns line up.
  Ui().ColumnMessageBox(this, ParameterNotes(), "说明", MB_OK | MB_ICONINFORMATION);
}

void CHotWaterDlg::OnFuelSelChange() {
  const bool read = UpdateData(true);
  const FuelEntry* fuel = LookupFuel(m_fuelList.GetCurSel());
  if (fuel != nullptr) ApplyFuelPresets(*fuel);
  if (read) {
    UpdateData(false);
  } else {
    // Only the presets are shown: the other fields keep what the user typed.
    CDataExchange presets(this, false);
    DDX_Text(&presets, IDC_HOTWATER_HEATER_EFFICIENCY, m_heaterEfficiency);
    DDX_Text(&presets, IDC_HOTWATER_CALORIFIC_VALUE, m_calorificValue);
  }
  m_unitLabel.SetWindowText(fuel != nullptr ? fuel->formUnit : "");
}
