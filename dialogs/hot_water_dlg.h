// CHotWaterDlg: the form of the hot-water system calculation.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "hotwater/hot_water_design.h"
#include "hotwater/hot_water_warnings.h"
#include "platform/gui/cdialog.h"
#include "platform/gui/clist_box.h"
#include "platform/gui/cstatic.h"

class CalculationReport;
class CDataExchange;
class KeptCase;
class UiService;
struct FuelEntry;
struct KeptHotWaterField;

// The design record is a private base, so that its 22 fields are the dialog's own members
// (m_maxHourlyFlow ... m_saveReport, exchanged with the form by name) and the stages of the
// calculation take the dialog itself as their record.
class CHotWaterDlg : public CDialog, private HotWaterDesign {
public:
  explicit CHotWaterDlg(UiService& ui, CWnd* parent = nullptr);
  // Opens with the case kept in kept, as far as it passes the form's rules, and keeps there the
  // case it is closed with, whichever way it closes.
  CHotWaterDlg(UiService& ui, KeptCase& kept, CWnd* parent = nullptr);
  // Opens on these inputs and selections, the fuel list at entry fuel with the record's own H
  // and E; no kept case is read or written.
  CHotWaterDlg(UiService& ui, const HotWaterDesign& record, int fuel, CWnd* parent = nullptr);
  ~CHotWaterDlg() override;

  // Before the opening: the maximum hourly flow is another calculation's result, which `source`
  // names ("第1项“宿舍”"); the form shows it and takes no typing there.
  void TakeFlowFrom(std::string source) { m_flowSource = std::move(source); }

  // Once closed: the inputs and selections the form held, each field read by its own rules
  // (one that does not pass them keeps the value it had before), m_saveReport 0; and the fuel.
  HotWaterDesign ClosedRecord() const;
  int ClosedFuel() const { return m_closedFuel; }

  // The file of the report the last "结果存盘" run wrote whole; empty when none did.
  const std::string& WrittenReportPath() const { return m_writtenReport; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

private:
  void ShowFlowSource();
  // The message map's handlers, in the map's order.
  void OnInstantaneousHeater();
  void OnStorageHeater();
  void OnHotWaterMedium();
  void OnSteamMedium();
  void CalculateHotWater();
  void OnSaveResults();
  void OnParameterNotes();
  void OnFuelSelChange();
  void OnDefaults();

  // Every input, both choices and the fuel at their opening values; the results stay.
  void PutOpeningValues();
  // The list's entry, its unit beside the fuel consumption and its presets of H and E.
  void SelectFuel(int index, const FuelEntry& fuel);
  void ApplyFuelPresets(const FuelEntry& fuel);
  void RestoreKeptCase(KeptCase& kept);
  void RestoreKeptFields(KeptCase& kept, std::span<const KeptHotWaterField> fields);
  void OpenOnRecord(const HotWaterDesign& record, int fuel);
  // Keeps the form as it shows, where a kept case was given, and reads it back into the record.
  void KeepCase();

  // Steam needs its pressure, hot water its two temperatures; the unit of the medium consumption
  // follows the medium.
  void EnableMediumFields(bool steam);
  // The run's stages, with the calculation report when one was asked for and could be opened.
  void RunCalculation();
  // Asks for the report's file in the save dialog and opens it. False when the user chose
  // nothing (nothing touched) or the file cannot be opened ("不能打开文件" then shown).
  bool OpenReport(CalculationReport& report);
  // The run's warnings in their line, and in the tooltip of each result they stand for; an
  // empty line and plain tooltips for none.
  void ShowWarnings(const std::vector<HotWaterWarning>& warnings);

  CStatic m_unitLabel;  // 1026, the unit beside the fuel consumption
  CListBox m_fuelList;  // 1024
  std::string m_writtenReport;
  KeptCase* m_kept = nullptr;
  std::string m_flowSource;                                       // empty: the flow is typed
  std::optional<std::pair<HotWaterDesign, int>> m_openingRecord;  // the record and its fuel
  int m_closedFuel = 0;
};
