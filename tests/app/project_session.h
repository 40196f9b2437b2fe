// ProjectSession: the application started on a new project, with its dialogs, questions and
// file choices answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

#include "app/shell/tavo_app.h"
#include "project/project.h"
#include "tests/app/scripted_open_chooser.h"
#include "tests/support/scripted_ui_service.h"

class CMainFrame;
class ProjectDocument;
class QWidget;

class ProjectSession : public ::testing::Test {
protected:
  // A fresh start: no settings, no recovery copy, then New.
  void SetUp() override;

  CMainFrame& Frame() const;
  // The open project; fails the test (and gives nullptr) while none is open.
  ProjectDocument* Document() const;
  const Project& Shown() const;
  // The steps on the undo stack below its current place.
  int UndoSteps() const;
  void Command(int id) const;
  // Runs command id, whose modal window answer handles; fails the test when none appears.
  void CommandWithDialog(int id, const std::function<void(QWidget*)>& answer) const;
  QString File(const QString& name) const;
  // The recovery copy's folder, as the application was given it.
  std::string RecoveryFolder() const { return m_recovery.path().toStdString(); }
  // A new application in place of the running one, on the same recovery folder.
  void Restart();

  ScriptedUiService ui;
  ScriptedOpenChooser chooser;
  std::unique_ptr<CTavoApp> app;

private:
  QTemporaryDir m_folder;
  QTemporaryDir m_recovery;
};

// The field of a tool's dialog, its text replaced by text.
void SetField(QWidget* modal, int id, const char* text);
// Presses the dialog's push button id (退出 is IDOK).
void PressButton(QWidget* modal, int id);

// A project of both tools with every kind of choice, as a file would bring it.
Project ExampleProject();
