// ProjectChangeCommand: one change of the open project as a step of its undo stack.
#pragma once

#include <QUndoCommand>

#include "project/project.h"

class ProjectDocument;

// The step keeps the project before and after it, and the calculation shown with each, so that
// undo and redo give back exactly the state of either side, every input bit included.
class ProjectChangeCommand : public QUndoCommand {
public:
  // The step from document's project now (its shown row selectedBefore) to after.
  ProjectChangeCommand(ProjectDocument& document, Project after, int selectedAfter,
                       const QString& text);

  void undo() override;
  void redo() override;

private:
  ProjectDocument& m_document;
  Project m_before;
  Project m_after;
  int m_selectedBefore;
  int m_selectedAfter;
};
