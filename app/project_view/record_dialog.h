// RecordDialog: the dialog functions of a tool whose dialog works on its record alone (the orifice
// plate, the design hourly demand), for its ViewTool.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "app/project_view/dialog_closing.h"
#include "app/project_view/view_tool.h"

// Dialog is constructed on a kept case or on a record, and gives ClosedRecord(); Run is the tool's
// run, whose `design` is the record as the run left it.
template <class Dialog, class Run>
struct RecordDialog {
  static std::string Calculate(UiService& ui, KeptCase& kept, CWnd* owner) {
    Dialog dlg(ui, kept, owner);
    dlg.DoModal();
    return {};
  }

  static std::optional<ToolInputs> Add(UiService& ui, KeptCase& kept, CWnd* owner,
                                       DialogClosing& closing) {
    Dialog dlg(ui, kept, owner);
    return closing.Run(dlg, [&dlg] { return ToolInputs(dlg.ClosedRecord()); });
  }

  // A run that failed or was refused changes nothing of the record, so its fields show as the
  // file has them.
  static std::optional<ToolInputs> Edit(UiService& ui, const Calculation& calculation,
                                        const CalculationRun& run, const std::string&,
                                        CWnd* owner, DialogClosing& closing) {
    Dialog dlg(ui, std::get<Run>(run).design, owner);
    return closing.Run(dlg, [&dlg] { return ToolInputs(dlg.ClosedRecord()); },
                       calculation.inputs);
  }
};
