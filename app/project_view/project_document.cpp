// The open project: changes as undo steps, open and save through the project file.
#include "app/project_view/project_document.h"

#include "app/project_view/project_change_command.h"
#include "app/shell/shell_translation.h"
#include "app/system/file_name_bytes.h"
#include "project/calculation_links.h"
#include "project/project_file.h"
#include "res/string_table.h"

ProjectDocument::ProjectDocument() = default;

// The stack tells of its clean state as it goes, when those told may be gone already.
ProjectDocument::~ProjectDocument() { m_undo.disconnect(); }

QString ProjectDocument::Title() const {
  if (m_path.empty()) return ShellResString(IDS_UNTITLED);
  return ShownPath(m_path.substr(m_path.rfind('/') + 1));
}

// A change of a source is one step with its dependants' new flows.
void ProjectDocument::Change(Project after, int selected, const QString& text) {
  ResolveLinks(after);
  m_undo.push(
      new ProjectChangeCommand([this](const Project& project, int row) { Restore(project, row); },
                               {m_project, m_selected}, {std::move(after), selected}, text));
}

void ProjectDocument::Restore(const Project& project, int selected) {
  m_project = project;
  Notify(selected);
}

void ProjectDocument::Reset(Project project, const std::string& path, bool modified) {
  m_project = std::move(project);
  m_path = path.empty() ? std::string() : AbsolutePathBytes(path);
  m_undo.clear();
  // A recovered project has no clean state to come back to: only saving it gives one.
  if (modified) m_undo.resetClean();
  Notify(m_project.calculations.empty() ? -1 : 0);
}

bool ProjectDocument::Open(const std::string& path, std::string& message) {
  std::optional<Project> read = ReadProjectFile(path, message);
  if (!read) return false;
  Reset(std::move(*read), path, false);
  return true;
}

bool ProjectDocument::Save(const std::string& path, std::string& message) {
  if (!SaveProjectFile(path, m_project, message)) return false;
  m_path = AbsolutePathBytes(path);
  m_undo.setClean();
  return true;
}

void ProjectDocument::SetModifiedChanged(std::function<void()> changed) {
  QObject::connect(&m_undo, &QUndoStack::cleanChanged, &m_undo,
                   [changed = std::move(changed)](bool) { changed(); });
}

void ProjectDocument::Notify(int selected) {
  m_selected = selected;
  if (m_changed) m_changed(selected);
}
