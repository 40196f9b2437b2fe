// ProjectDocument: the open project, its file, and its changes on an undo stack whose clean
// state is the file's.
#pragma once

#include <QString>
#include <QUndoStack>
#include <functional>
#include <string>

#include "project/project.h"

class ProjectDocument {
public:
  ProjectDocument();
  ~ProjectDocument();
  ProjectDocument(const ProjectDocument&) = delete;
  ProjectDocument& operator=(const ProjectDocument&) = delete;

  const Project& GetProject() const { return m_project; }
  // The absolute path of the project's file, as bytes; empty while it has none.
  const std::string& PathBytes() const { return m_path; }
  // The file's name; "Untitled" in the shell's language while there is none.
  QString Title() const;
  // The calculation shown and acted on: a row of the list, -1 for none.
  int SelectedRow() const { return m_selected; }
  void SetSelectedRow(int row) { m_selected = row; }
  // Changed since it was last opened or saved.
  bool IsModified() const { return !m_undo.isClean(); }

  // One change of the project, made and put on the undo stack as one step named text; the
  // calculation at row `selected` of the result is the one to show.
  void Change(Project after, int selected, const QString& text);

  // Another project in place of this one, with an empty undo stack: a new one (empty path, not
  // modified) or a recovered one (modified until saved).
  void Reset(Project project, const std::string& path, bool modified);
  // Reads the file; on failure message names the file and the first bad place, and nothing
  // here has changed.
  bool Open(const std::string& path, std::string& message);
  // Writes the file whole or not at all; on success it is the project's file, now unmodified.
  bool Save(const std::string& path, std::string& message);

  QUndoStack& UndoStack() { return m_undo; }

  // Told the row to show after every change, undo and redo, and after Reset and Open.
  void SetChanged(std::function<void(int selected)> changed) { m_changed = std::move(changed); }
  // Told whenever IsModified may have changed.
  void SetModifiedChanged(std::function<void()> changed);

private:
  // The state a step of the stack leaves, put in place by the step.
  void Restore(const Project& project, int selected);
  void Notify(int selected);

  Project m_project;
  std::string m_path;
  int m_selected = -1;
  QUndoStack m_undo;
  std::function<void(int)> m_changed;
};
