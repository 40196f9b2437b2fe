// A change of the project: both sides kept whole, restored on undo and redo.
#include "app/project_view/project_change_command.h"

#include "app/project_view/project_document.h"

ProjectChangeCommand::ProjectChangeCommand(ProjectDocument& document, Project after,
                                           int selectedAfter, const QString& text)
    : QUndoCommand(text),
      m_document(document),
      m_before(document.GetProject()),
      m_after(std::move(after)),
      m_selectedBefore(document.SelectedRow()),
      m_selectedAfter(selectedAfter) {}

void ProjectChangeCommand::undo() { m_document.Restore(m_before, m_selectedBefore); }

void ProjectChangeCommand::redo() { m_document.Restore(m_after, m_selectedAfter); }
