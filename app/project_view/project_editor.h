// ProjectEditor: the commands that change the open project, each one step of its undo stack.
#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "project/project.h"

class CWnd;
class KeptCase;
class ProjectDocument;
class QMimeData;
class UiService;

// Each command acts on the document's selected calculation; a command that changes nothing
// (a dialog closed untouched, a name left as it was) leaves no step.
class ProjectEditor {
public:
  // keptCases: each tool's, in the order of the tools; owner: the window of its dialogs and
  // boxes.
  ProjectEditor(UiService& ui, ProjectDocument& document, std::span<KeptCase> keptCases,
                CWnd* owner);

  // The dialog of the tool (its index in the table of tools) on its last kept case; closed by
  // 退出, its case becomes a calculation after the selected one.
  // Gives whether it added one: the new calculation is then the selected one.
  bool OnAdd(std::size_t tool);
  // The selected calculation in its tool's dialog; what the form holds when it closes, either
  // way, is the calculation's.
  void OnEdit();
  void OnDuplicate();
  void OnRename();
  // The calculation at row renamed, as its name was edited in place; an empty name or the one it
  // has changes nothing.
  void Rename(int row, const std::string& name);
  // The note of the calculation at row, as the note field holds it.
  void SetNote(int row, const std::string& note);
  // The chosen calculations removed as one step; a source among them is kept if the user would
  // rather keep it for its dependants, and then nothing is removed.
  void OnDelete();
  // The chosen calculations as the clipboard carries them (see calculation_clipboard.h), told
  // as copied; nullptr while none is chosen.
  std::unique_ptr<QMimeData> OnCopy();
  // The same, with the calculations removed as OnDelete removes them, as a step of its own name;
  // nullptr, with nothing changed, while none is chosen or when the user kept them.
  std::unique_ptr<QMimeData> OnCut();
  // The calculations data holds, put in after the selected one (or at the end) as one step,
  // recomputed, the last of them selected: names the project has already get IDS_COPY_NAME, links
  // among them hold. A payload the project file's reader refuses is told in a box and changes
  // nothing.
  void Paste(const QMimeData* data);
  void OnMoveUp();
  void OnMoveDown();
  void OnProjectInfo();
  // The selected calculation's flow input taken from a calculation that gives one (the
  // project's design hourly hot-water demands), or typed again.
  void OnLinkFlow();

  // The rows the user has chosen together (the list's selection, in order), which delete, cut and
  // copy act on; without any, the selected calculation.
  void SetChosenRows(std::function<std::vector<std::size_t>()> rows) {
    m_chosenRows = std::move(rows);
  }
  // Told what a command did, in words for the status bar.
  void SetTold(std::function<void(const QString&)> told) { m_told = std::move(told); }

  // Whether the commands on the selected calculation have one to act on, and where it may move.
  bool HasSelection() const;
  bool CanMoveUp() const;
  bool CanMoveDown() const;
  bool CanLinkFlow() const;  // the selected calculation has a flow input

private:
  void Add(Calculation calculation);
  // A text for one calculation, with its name, and one for several, with their count.
  struct Texts {
    int one;
    int many;
  };
  // The chosen calculations removed as one step named by step and told by told; false when the
  // user kept a source among them for its dependants.
  bool Remove(Texts step, Texts told);
  void Refuse(const QString& message);
  std::vector<std::size_t> ChosenRows() const;
  std::unique_ptr<QMimeData> ChosenData() const;
  bool IsRow(int row) const;
  void Move(int by);
  // Asks, where the calculation at row is a source, whether its dependants keep its flow as a
  // typed value; false when the user would rather keep the source.
  bool KeepDependantsOf(Project& project, int row);
  const Calculation* Selected() const;
  // The name of the calculation at row, as the undo texts quote it.
  QString Named(int textId, const Calculation& calculation) const;
  QString CountedText(Texts texts, std::size_t count, const Calculation& first) const;

  UiService& m_ui;
  ProjectDocument& m_document;
  std::span<KeptCase> m_keptCases;
  CWnd* m_owner;
  std::function<void(const QString&)> m_told;
  std::function<std::vector<std::size_t>()> m_chosenRows;
};
