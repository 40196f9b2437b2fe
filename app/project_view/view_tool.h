// ViewTool: what the window knows of one calculation tool (its dialog, its texts in the project
// view, its commands), and the table of the tools, in the order of the project's
// (project/project_tool.h).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <string>

#include "project/calculation_run.h"
#include "project/case_table.h"
#include "project/project.h"

class CWnd;
class DialogClosing;
class KeptCase;
class UiService;

struct ViewTool {
  int titleId;           // the string of its name in the list's tool column
  int calculateCommand;  // the menu's 计算, the tool on its own
  int addCommand;        // the project's command that adds a calculation of it
  const char* keptGroup;  // the settings' group of the case it was last closed with

  // One short line for the list: the headline result, or why there is none.
  QString (*headline)(const Calculation& calculation, const CalculationRun& run);
  // What the run warns of, one line each: a failure, a warning, a design rule it breaks; none
  // for a clean run. The list marks a row that has any.
  QStringList (*notes)(const CalculationRun& run);
  // The run's warnings and failure as the row of a table of cases gives them.
  CaseOutcome (*caseOutcome)(const CalculationRun& run);
  // The lines of the calculation's output, without line ends.
  QStringList (*outputLines)(const Calculation& calculation, const CalculationRun& run);

  // The dialog on its own, on the kept case, until it is closed; gives the path of a report it
  // wrote, or "".
  std::string (*calculate)(UiService& ui, KeptCase& kept, CWnd* owner);
  // The dialog on the kept case for a new calculation, closed by closing's rule: the inputs of
  // the new calculation, or nothing.
  std::optional<ToolInputs> (*add)(UiService& ui, KeptCase& kept, CWnd* owner,
                                   DialogClosing& closing);
  // The calculation in its dialog, opened on it with its results and closed by closing's rule:
  // the inputs it is to have, or nothing for no change. Only the results are taken from the run.
  // flowSource names the calculation its flow input is taken from ("第1项“宿舍”"), empty for a
  // typed one.
  std::optional<ToolInputs> (*edit)(UiService& ui, const Calculation& calculation,
                                    const CalculationRun& run, const std::string& flowSource,
                                    CWnd* owner, DialogClosing& closing);
};

std::span<const ViewTool> ViewTools();
const ViewTool& ViewToolOf(const Calculation& c);
// The tool's name as the list shows it.
QString ToolTitle(const Calculation& c);
