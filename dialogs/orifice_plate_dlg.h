// COrificePlateDlg: the form of the pressure-reducing orifice plate tool.
#pragma once

#include <optional>
#include <vector>

#include "orifice/orifice_plate_design.h"
#include "orifice/orifice_warnings.h"
#include "platform/gui/cdialog.h"

class CDataExchange;
class CWnd;
class KeptCase;
class UiService;

// The dialog is the orifice record: deriving from OrificePlateDesign gives it the six members
// m_orificeDiameter … m_flow, declared in the record's order and with its construction values,
// and lets CalculateOrifice and ApplyOpeningValues work on the dialog itself, with no copy in
// either direction. The derivation is private: to everyone else this is only a dialog.
class COrificePlateDlg : public CDialog, private OrificePlateDesign {
public:
  explicit COrificePlateDlg(UiService& ui, CWnd* parent = nullptr);
  // Opens with the case kept in kept, as far as it passes the form's rules, and keeps there the
  // case it is closed with, whichever way it closes.
  COrificePlateDlg(UiService& ui, KeptCase& kept, CWnd* parent = nullptr);
  // Opens on these inputs and this mode; no kept case is read or written.
  COrificePlateDlg(UiService& ui, const OrificePlateDesign& record, CWnd* parent = nullptr);
  ~COrificePlateDlg() override;

  // Once closed: the inputs and the mode the form held, each field read by its own rules (one
  // that does not pass them keeps the value it had before).
  OrificePlateDesign ClosedRecord() const { return *this; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

private:
  void OnKnownDiameter();
  void OnKnownHeadLoss();
  void OnCalculate();
  void OnInstallationNotes();
  void OnDefaults();

  // Switches to mode 0 (head loss known) or 1 (bore known): the known quantity's field is open
  // for typing, the other one shows the result.
  void SelectMode(int solveFor);
  // The calculation's warnings in their line and in the tooltip of the result's field; an empty
  // line and plain tooltips for none.
  void ShowWarnings(const std::vector<OrificeWarning>& warnings);
  void EnableQuantityFields(int solveFor);
  void RestoreKeptCase(KeptCase& kept);
  // Keeps the form as it shows, where a kept case was given, and reads it back into the record.
  void KeepCase();

  KeptCase* m_kept = nullptr;
  std::optional<OrificePlateDesign> m_openingRecord;
};
