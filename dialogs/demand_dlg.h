// CDemandDlg: the form of the design hourly hot-water demand tool.
#pragma once

#include <optional>
#include <vector>

#include "hotwater_demand/demand_design_rules.h"
#include "hotwater_demand/hot_water_demand.h"
#include "platform/gui/cdialog.h"

class CDataExchange;
class CWnd;
class KeptCase;
class UiService;

// The dialog is the demand record, as the other tools' dialogs are theirs: CalculateDemand and
// ApplyOpeningValues work on the dialog itself. The derivation is private.
class CDemandDlg : public CDialog, private HotWaterDemand {
public:
  explicit CDemandDlg(UiService& ui, CWnd* parent = nullptr);
  // Opens with the case kept in kept, as far as it passes the form's rules, and keeps there the
  // case it is closed with, whichever way it closes.
  CDemandDlg(UiService& ui, KeptCase& kept, CWnd* parent = nullptr);
  // Opens on this record, its results shown; no kept case is read or written.
  CDemandDlg(UiService& ui, const HotWaterDemand& record, CWnd* parent = nullptr);
  ~CDemandDlg() override;

  // Once closed: the inputs the form held, each field read by its own rules (one that does not
  // pass them keeps the value it had before).
  HotWaterDemand ClosedRecord() const { return *this; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

private:
  void OnCalculate();
  void OnDefaults();
  void OnNotes();
  void OnDensityLookedUp();
  void OnDensityGiven();

  void SelectDensity(int given);

  // ρr is typed only when it is given; looked up, its field shows the lookup's result.
  void EnableDensityField();
  void ShowWarnings(const std::vector<DemandWarning>& warnings);
  void RestoreKeptCase(KeptCase& kept);
  // Keeps the form as it shows, where a kept case was given, and reads it back into the record.
  void KeepCase();

  KeptCase* m_kept = nullptr;
  std::optional<HotWaterDemand> m_openingRecord;
};
