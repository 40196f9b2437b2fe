// ProjectChangeCommand: one change of the open project as a step of its undo stack.
#pragma once

#include <QUndoCommand>
#include <functional>

#include "project/project.h"

// The step keeps the project before and after it, and the calculation shown with each, so that
// undo and redo give back exactly the state of either side, every input bit included.
class ProjectChangeCommand : public QUndoCommand {
public:
  // The project and the row shown on either side of a change.
  struct Side {
    Project project;
    int selected = -1;
  };
  // The step from before to after; restore puts a side in place.
  ProjectChangeCommand(std::function<void(const Project&, int)> restore, Side before, Side after,
                       const QString& text);

  void undo() override;
  void redo() override;

private:
  std::function<void(const Project&, int)> m_restore;
  Side m_before;
  Side m_after;
};
