// ProjectEditor: the commands that change the open project, each one step of its undo stack.
#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <span>

#include "project/project.h"

class CWnd;
class KeptCase;
class ProjectDocument;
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
  void OnDelete();
  void OnMoveUp();
  void OnMoveDown();
  void OnProjectInfo();
  // The selected calculation's flow input taken from a calculation that gives one (the
  // project's design hourly hot-water demands), or typed again.
  void OnLinkFlow();

  // Told what a command did, in words for the status bar.
  void SetTold(std::function<void(const QString&)> told) { m_told = std::move(told); }

  // Whether the commands on the selected calculation have one to act on, and where it may move.
  bool HasSelection() const;
  bool CanMoveUp() const;
  bool CanMoveDown() const;
  bool CanLinkFlow() const;  // the selected calculation has a flow input

private:
  void Add(Calculation calculation);
  bool IsRow(int row) const;
  void Move(int by);
  // Asks, where the calculation at row is a source, whether its dependants keep its flow as a
  // typed value; false when the user would rather keep the source.
  bool KeepDependantsOf(Project& project, int row);
  const Calculation* Selected() const;
  // The name of the calculation at row, as the undo texts quote it.
  QString Named(int textId, const Calculation& calculation) const;

  UiService& m_ui;
  ProjectDocument& m_document;
  std::span<KeptCase> m_keptCases;
  CWnd* m_owner;
  std::function<void(const QString&)> m_told;
};
