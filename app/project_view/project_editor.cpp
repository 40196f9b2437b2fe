// The project's commands: each builds the project after the change and hands it to the
// document as one undo step.
#include "app/project_view/project_editor.h"

#include <QMimeData>
#include <algorithm>
#include <set>
#include <utility>

#include "app/project_view/calculation_clipboard.h"
#include "app/project_view/dialog_closing.h"
#include "app/project_view/project_document.h"
#include "app/project_view/project_info_dlg.h"
#include "app/project_view/view_tool.h"
#include "app/shell/shell_translation.h"
#include "dialogs/kept_case.h"
#include "platform/gui/ui_service.h"
#include "project/calculation_links.h"
#include "project/calculation_run.h"
#include "project/project_tool.h"
#include "res/dialog_template.h"
#include "res/string_table.h"


namespace {

// A new calculation's name says what it is: its tool's name and a number, the first from the
// count of the tool's calculations on that no calculation of the project is named with.
std::string NewName(const Project& project, const Calculation& calculation) {
  const auto named = [&project](const std::string& name) {
    return std::any_of(project.calculations.begin(), project.calculations.end(),
                       [&name](const Calculation& c) { return c.name == name; });
  };
  // The calculation to be named is not in the project yet, so the count covers the others of its
  // tool. With two there, named with 1 and 3, the search starts at 3, finds it taken and gives 4;
  // the gap at 2 is not filled.
  const auto sameTool = std::count_if(
      project.calculations.begin(), project.calculations.end(),
      [&calculation](const Calculation& c) { return ToolIndex(c) == ToolIndex(calculation); });
  for (auto number = sameTool + 1;; ++number) {
    const std::string name =
        (ToolTitle(calculation) + u' ' + QString::number(number)).toStdString();
    if (!named(name)) return name;
  }
}

// "… (copy)": the name of a copy, which its original's name leaves free.
std::string CopyName(const std::string& name) {
  // The text has to add something to the name, since Paste repeats this until the name is free.
  return ShellResString(IDS_COPY_NAME).arg(QString::fromStdString(name)).toStdString();
}

}  // namespace

// The editor keeps references and a view of the kept cases and owns none of them, so they must
// outlive it.
ProjectEditor::ProjectEditor(UiService& ui, ProjectDocument& document,
                             std::span<KeptCase> keptCases, CWnd* owner)
    : m_ui(ui), m_document(document), m_keptCases(keptCases), m_owner(owner) {}

// Gives a pointer into the document's own project, or null when the row is -1 or past the end.
// Change replaces that project, so whatever is needed from the calculation has to be read before
// it.
const Calculation* ProjectEditor::Selected() const {
  const int row = m_document.SelectedRow();
  const auto& calculations = m_document.GetProject().calculations;
  if (row < 0 || static_cast<std::size_t>(row) >= calculations.size()) return nullptr;
  return &calculations[row];
}

bool ProjectEditor::HasSelection() const { return Selected() != nullptr; }

// The rows that copy, cut and delete work on. Rows past the end are dropped first, and if none
// remain the selected row stands in; an empty result means there is nothing to act on. Remove
// needs the rows ascending and without duplicates.
std::vector<std::size_t> ProjectEditor::ChosenRows() const {
  const std::size_t count = m_document.GetProject().calculations.size();
  std::vector<std::size_t> rows = m_chosenRows ? m_chosenRows() : std::vector<std::size_t>{};
  std::erase_if(rows, [count](std::size_t row) { return row >= count; });
  if (rows.empty() && Selected() != nullptr)
    rows.push_back(static_cast<std::size_t>(m_document.SelectedRow()));
  return rows;
}

bool ProjectEditor::CanMoveUp() const { return HasSelection() && m_document.SelectedRow() > 0; }

bool ProjectEditor::CanMoveDown() const {
  return HasSelection() && static_cast<std::size_t>(m_document.SelectedRow()) + 1 <
                               m_document.GetProject().calculations.size();
}

bool ProjectEditor::CanLinkFlow() const {
  // An empty flowInput marks a tool whose flow cannot be taken from another calculation.
  return HasSelection() && !ProjectToolOf(*Selected()).flowInput.empty();
}

QString ProjectEditor::Named(int textId, const Calculation& calculation) const {
  return ShellResString(textId).arg(QString::fromStdString(calculation.name));
}

// The index picks both the tool and its kept case, so ViewTools() and m_keptCases must have the
// same order, and tool must be in range for both.
bool ProjectEditor::OnAdd(std::size_t tool) {
  DialogClosing closing(m_ui);
  std::optional<ToolInputs> inputs =
      ViewTools()[tool].add(m_ui, m_keptCases[tool], m_owner, closing);
  if (!inputs) return false;
  Calculation calculation;
  calculation.inputs = std::move(*inputs);
  Add(std::move(calculation));
  return true;
}

void ProjectEditor::Add(Calculation calculation) {
  Project after = m_document.GetProject();
  // The new calculation goes right below the selected one, or to the end without a selection: with
  // row 1 of four selected it becomes row 2.
  const int row = Selected() != nullptr ? m_document.SelectedRow() + 1
                                        : static_cast<int>(after.calculations.size());
  calculation.name = NewName(after, calculation);
  // Made before the insertion, which moves the calculation away.
  const QString text = Named(IDS_UNDO_ADD, calculation);
  after.calculations.insert(after.calculations.begin() + row, std::move(calculation));
  m_document.Change(std::move(after), row, text);
}

void ProjectEditor::OnEdit() {
  const Calculation* selected = Selected();
  if (selected == nullptr) return;
  const int row = m_document.SelectedRow();
  DialogClosing closing(m_ui);
  std::optional<ToolInputs> inputs =
      ViewToolOf(*selected).edit(m_ui, *selected, RunCalculation(*selected),
                                 FlowSourceText(m_document.GetProject(), row), m_owner, closing);
  if (!inputs) return;
  // Starting from a copy keeps the id, name, note and flow source; only the inputs are replaced.
  Calculation edited = *selected;
  edited.inputs = std::move(*inputs);
  // Inputs that come back the same make no undo step.
  if (SameInputs(edited, m_document.GetProject().calculations[row])) return;
  Project after = m_document.GetProject();
  after.calculations[row] = edited;
  m_document.Change(std::move(after), row, Named(IDS_UNDO_EDIT, edited));
}

void ProjectEditor::OnDuplicate() {
  const Calculation* selected = Selected();
  if (selected == nullptr) return;
  const int row = m_document.SelectedRow();
  Calculation copy = *selected;
  copy.id = 0;  // the copy is no other calculation's source
  copy.name = CopyName(copy.name);
  Project after = m_document.GetProject();
  after.calculations.insert(after.calculations.begin() + row + 1, std::move(copy));
  m_document.Change(std::move(after), row + 1, Named(IDS_UNDO_DUPLICATE, *selected));
}

void ProjectEditor::OnRename() {
  const Calculation* selected = Selected();
  if (selected == nullptr) return;
  const std::optional<std::string> name =
      m_ui.EnterText(m_owner, ShellResString(IDS_RENAME_PROMPT).toStdString(),
                     ShellResString(IDS_RENAME_CAPTION).toStdString(), selected->name);
  if (name) Rename(m_document.SelectedRow(), *name);
}

bool ProjectEditor::IsRow(int row) const {
  return row >= 0 && static_cast<std::size_t>(row) < m_document.GetProject().calculations.size();
}

void ProjectEditor::Rename(int row, const std::string& name) {
  if (!IsRow(row)) return;
  const Calculation& calculation = m_document.GetProject().calculations[row];
  // A calculation keeps a name: an empty one would leave nothing to tell it by.
  if (name.empty() || name == calculation.name) return;
  // Still the old name: the reference is into the document's project, which has not changed yet.
  const QString text = Named(IDS_UNDO_RENAME, calculation);
  Project after = m_document.GetProject();
  after.calculations[row].name = name;
  m_document.Change(std::move(after), row, text);
}

void ProjectEditor::SetNote(int row, const std::string& note) {
  // An unchanged note makes no undo step, and a row that is out of range is ignored.
  if (!IsRow(row) || note == m_document.GetProject().calculations[row].note) return;
  const QString text = Named(IDS_UNDO_NOTE, m_document.GetProject().calculations[row]);
  Project after = m_document.GetProject();
  after.calculations[row].note = note;
  m_document.Change(std::move(after), row, text);
}

void ProjectEditor::OnDelete() {
  Remove({IDS_UNDO_DELETE, IDS_UNDO_DELETE_MANY}, {IDS_STATUS_DELETED, IDS_STATUS_DELETED_MANY});
}

// Deletes the chosen rows as one undo step, for both delete and cut. All the work is done on a
// copy, so when the user cancels at any source, the document stays untouched, even if rows were
// already erased from the copy. True only when the rows are gone.
bool ProjectEditor::Remove(Texts step, Texts told) {
  const std::vector<std::size_t> rows = ChosenRows();
  if (rows.empty()) return false;
  const Project& before = m_document.GetProject();
  const QString stepText = CountedText(step, rows.size(), before.calculations[rows.front()]);
  // The status text is told after the change, when the first row's calculation is no longer there
  // to name, so it is made here.
  const QString toldText = CountedText(told, rows.size(), before.calculations[rows.front()]);
  Project after = before;
  // From the last up, so that the rows above keep their places.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    // Asked of the copy as it stands: a dependant further down that is also being deleted is
    // already gone and no longer counts.
    if (!KeepDependantsOf(after, static_cast<int>(*row))) return false;
    after.calculations.erase(after.calculations.begin() + static_cast<std::ptrdiff_t>(*row));
  }
  // Shows the row that moved into the first gap, or else the new last one. Deleting rows 2 and 3
  // of four leaves two, so row 1 is shown; deleting all gives -1, no selection.
  const int shown = std::min(static_cast<int>(rows.front()),
                             static_cast<int>(after.calculations.size()) - 1);
  m_document.Change(std::move(after), shown, stepText);
  if (m_told) m_told(toldText);
  return true;
}

std::unique_ptr<QMimeData> ProjectEditor::ChosenData() const {
  const std::vector<std::size_t> rows = ChosenRows();
  if (rows.empty()) return nullptr;
  return CalculationsMimeData(CalculationsAt(m_document.GetProject(), rows));
}

// Leaves the project and the undo stack alone; the caller owns the data returned, which is null
// when no row is chosen.
std::unique_ptr<QMimeData> ProjectEditor::OnCopy() {
  std::unique_ptr<QMimeData> data = ChosenData();
  if (data && m_told) {
    const std::vector<std::size_t> rows = ChosenRows();
    m_told(CountedText({IDS_STATUS_COPIED, IDS_STATUS_COPIED_MANY}, rows.size(),
                       m_document.GetProject().calculations[rows.front()]));
  }
  return data;
}

std::unique_ptr<QMimeData> ProjectEditor::OnCut() {
  // Taken before Remove, which erases the rows it is made from. If the user cancels there, the
  // data is dropped and null returned, so a cut that did not happen gives nothing to paste.
  std::unique_ptr<QMimeData> data = ChosenData();
  if (!data || !Remove({IDS_UNDO_CUT, IDS_UNDO_CUT_MANY}, {IDS_STATUS_CUT, IDS_STATUS_CUT_MANY}))
    return nullptr;
  return data;
}

// Checks and reads the data before touching the project, so a refusal changes nothing. The whole
// paste is then one undo step.
void ProjectEditor::Paste(const QMimeData* data) {
  if (!HoldsCalculations(data)) return Refuse(ShellResString(IDS_PASTE_NOTHING));
  ProjectReadError error;
  std::optional<Project> pasted = CalculationsOf(*data, error);
  if (!pasted) {
    return Refuse(
        ShellResString(IDS_PASTE_REFUSED).arg(QString::fromStdString(ReadErrorText(error))));
  }
  std::vector<Calculation>& incoming = pasted->calculations;
  if (incoming.empty()) return;
  Project after = m_document.GetProject();
  // Holds the project's names and each incoming one as it is settled, so that names repeated
  // within the paste are told apart too. With "A" in the project and two more pasted, they become
  // "A (copy)" and "A (copy) (copy)".
  std::set<std::string> taken;
  for (const Calculation& c : after.calculations) taken.insert(c.name);
  for (Calculation& c : incoming) {
    while (taken.contains(c.name)) c.name = CopyName(c.name);
    taken.insert(c.name);
  }
  const QString text =
      CountedText({IDS_UNDO_PASTE, IDS_UNDO_PASTE_MANY}, incoming.size(), incoming.front());
  const QString told =
      CountedText({IDS_STATUS_PASTED, IDS_STATUS_PASTED_MANY}, incoming.size(), incoming.front());
  const std::size_t at = Selected() != nullptr
                             ? static_cast<std::size_t>(m_document.SelectedRow()) + 1
                             : after.calculations.size();
  // The last pasted row is the one shown: three calculations put in at 2 end at row 4. Worked out,
  // like the texts, before incoming is moved from.
  const int last = static_cast<int>(at + incoming.size()) - 1;
  InsertCalculations(after, at, std::move(incoming));
  m_document.Change(std::move(after), last, text);
  if (m_told) m_told(told);
}

// The calculation's name serves only for a count of one; for more, the text gives the number.
QString ProjectEditor::CountedText(Texts texts, std::size_t count, const Calculation& first) const {
  return count == 1 ? Named(texts.one, first) : ShellResString(texts.many).arg(count);
}

void ProjectEditor::Refuse(const QString& message) {
  m_ui.MessageBox(m_owner, message.toStdString(), {}, MB_OK | MB_ICONWARNING);
}

// A source's dependants keep its flow as a typed value, if the user would delete it so.
bool ProjectEditor::KeepDependantsOf(Project& project, int row) {
  const std::size_t dependants = DependantCount(project, row);
  if (dependants == 0) return true;
  const QString question = ShellResString(IDS_DELETE_SOURCE)
                               .arg(QString::fromStdString(project.calculations[row].name))
                               .arg(dependants);
  const int answer = m_ui.AskChoice(
      m_owner, question.toStdString(), ToolTitle(project.calculations[row]).toStdString(),
      {ShellResString(IDS_ANSWER_DELETE_KEEP).toStdString(),
       ShellResString(IDS_ANSWER_CANCEL).toStdString()},
      1);
  // Any answer but the first stops the whole removal, since Remove then returns false and drops
  // its copy.
  if (answer != 0) return false;
  // Has to come before Remove erases the row, while the index still points at the source.
  UnlinkDependants(project, row);
  return true;
}

// The selected calculation's flow from a calculation that gives one, or typed again.
void ProjectEditor::OnLinkFlow() {
  const Calculation* selected = Selected();
  if (selected == nullptr) return;
  const int row = m_document.SelectedRow();
  const Project& project = m_document.GetProject();
  std::vector<std::size_t> sources;
  std::vector<std::string> answers;
  // A scratch copy for finding out which rows LinkFlow accepts as a source. It is set back after
  // each success, so that one trial link does not affect the next.
  Project probe = project;
  for (std::size_t i = 0; i < project.calculations.size(); ++i) {
    if (!LinkFlow(probe, row, i)) continue;
    probe = project;
    // Both lists grow together, so an answer's position is also its place in sources. The text
    // counts from 1, the index from 0.
    sources.push_back(i);
    answers.push_back("第" + std::to_string(i + 1) + "项“" + project.calculations[i].name + "”");
  }
  if (sources.empty()) {
    m_ui.MessageBox(m_owner, ShellResString(IDS_NO_FLOW_SOURCE).toStdString(), {}, MB_OK);
    return;
  }
  answers.push_back(ShellResString(IDS_ANSWER_TYPED_FLOW).toStdString());
  answers.push_back(ShellResString(IDS_ANSWER_CANCEL).toStdString());
  const int cancel = static_cast<int>(answers.size()) - 1;
  const int answer = m_ui.AskChoice(m_owner, ShellResString(IDS_CHOOSE_FLOW_SOURCE).toStdString(),
                                    ToolTitle(*selected).toStdString(), answers, cancel);
  // After the sources come the typed flow and then cancel. With two sources, answers 0 and 1 are
  // sources, 2 is typed and 3 is cancel, so anything above 2 or below 0 leaves the project alone.
  if (answer < 0 || static_cast<std::size_t>(answer) > sources.size()) return;
  Project after = project;
  if (static_cast<std::size_t>(answer) == sources.size()) {
    // A flow source of 0 means no link, so there is nothing to undo.
    if (selected->flowSource == 0) return;
    after.calculations[row].flowSource = 0;
  } else {
    LinkFlow(after, row, sources[answer]);
    // Choosing the source already in use leaves the copy equal, and no step is made.
    if (after == project) return;
  }
  m_document.Change(std::move(after), row, Named(IDS_UNDO_LINK, *selected));
}

void ProjectEditor::OnMoveUp() {
  if (CanMoveUp()) Move(-1);
}

void ProjectEditor::OnMoveDown() {
  if (CanMoveDown()) Move(1);
}

// Swaps the selected calculation with its neighbour and lets the selection follow it. There is no
// range check here: row + by must lie in the list, which CanMoveUp and CanMoveDown make sure of.
void ProjectEditor::Move(int by) {
  const int row = m_document.SelectedRow();
  Project after = m_document.GetProject();
  std::swap(after.calculations[row], after.calculations[row + by]);
  m_document.Change(std::move(after), row + by, Named(IDS_UNDO_MOVE, *Selected()));
}

void ProjectEditor::OnProjectInfo() {
  CProjectInfoDlg dlg(m_ui, m_document.GetProject().info, m_owner);
  // Confirming the dialog without a change makes no undo step.
  if (dlg.DoModal() != IDOK || dlg.Info() == m_document.GetProject().info) return;
  Project after = m_document.GetProject();
  after.info = dlg.Info();
  // The info belongs to the project and not to a row, so the selection is passed on as it is, -1
  // included.
  m_document.Change(std::move(after), m_document.SelectedRow(), ShellResString(IDS_UNDO_INFO));
}
