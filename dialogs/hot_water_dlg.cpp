// The hot-water dialog: its data exchange, its handlers and the control of a calculation run.
#include "dialogs/hot_water_dlg.h"

#include "dialogs/parameter_notes.h"
#include "hotwater/fuel_catalogue.h"
#include "hotwater/hot_water_run.h"
#include "hotwater/input_ranges.h"
#include "platform/gui/cdata_exchange.h"
#include "report/calculation_report.h"
#include "report/warning_text.h"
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

CHotWaterDlg::CHotWaterDlg(UiService& ui, CWnd* parent) : CDialog(kHotWaterTemplate, ui, parent) {
  OnClicked(IDC_HOTWATER_INSTANTANEOUS_HEATER, &CHotWaterDlg::OnInstantaneousHeater);
  OnClicked(IDC_HOTWATER_STORAGE_HEATER, &CHotWaterDlg::OnStorageHeater);
  OnClicked(IDC_HOTWATER_HOT_WATER, &CHotWaterDlg::OnHotWaterMedium);
  OnClicked(IDC_HOTWATER_STEAM, &CHotWaterDlg::OnSteamMedium);
  OnClicked(IDC_HOTWATER_CALCULATE, &CHotWaterDlg::CalculateHotWater);
  OnClicked(IDC_HOTWATER_SAVE_RESULTS, &CHotWaterDlg::OnSaveResults);
  OnClicked(IDC_HOTWATER_NOTES, &CHotWaterDlg::OnParameterNotes);
  OnSelChange(IDC_HOTWATER_FUEL_LIST, &CHotWaterDlg::OnFuelSelChange);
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

  // The opening values include the first fuel's H and E, the entry selected below.
  ApplyOpeningValues(*this);
  for (const FuelEntry& fuel : FuelCatalogue) m_fuelList.AddString(fuel.listLabel);
  m_fuelList.SetCurSel(0);
  EnableMediumFields(m_mediumKind == 0);

  UpdateData(false);
  return true;  // focus on the first tab stop, the flow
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
  const HotWaterWorking working = RunHotWaterCalculation(*this);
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
  line->SetToolTip(line->GetWindowText());  // whole, should it outgrow its three lines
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
  if (fuel != nullptr) {
    m_calorificValue = fuel->calorificValue;
    m_heaterEfficiency = fuel->heaterEfficiency;
  }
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
