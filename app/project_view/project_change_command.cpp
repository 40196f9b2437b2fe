// A change of the project: both sides kept whole, restored on undo and redo.
#include "app/project_view/project_change_command.h"

ProjectChangeCommand::ProjectChangeCommand(std::function<void(const Project&, int)> restore,
                                           Side before, Side after, const QString& text)
    : QUndoCommand(text),
      m_restore(std::move(restore)),
      m_before(std::move(before)),
      m_after(std::move(after)) {}

void ProjectChangeCommand::undo() { m_restore(m_before.project, m_before.selected); }

void ProjectChangeCommand::redo() { m_restore(m_after.project, m_after.selected); }
