// Calculations through the X server's clipboard, between two tavo processes: what one copies,
// the other pastes, field for field.
#include <gtest/gtest.h>

#include <QAction>
#include <QProcess>
#include <QTest>

#include "app/project_view/project_document.h"
#include "app/shell/main_frame.h"
#include "project/project_file.h"
#include "res/shell_resource_ids.h"
#include "tests/app/project_session.h"

namespace {

constexpr int kWaitMs = 20000;

class RealClipboardTest : public ProjectSession {};

TEST_F(RealClipboardTest, WhatAnotherProcessCopiesPastesFieldForField) {
  const QString path = File(QStringLiteral("宿舍.tavo"));
  std::string message;
  ASSERT_TRUE(SaveProjectFile(path.toStdString(), ExampleProject(), message)) << message;
  QAction* paste = Frame().CommandAction(ID_EDIT_PASTE);
  ASSERT_FALSE(paste->isEnabled());
  QProcess child;
  // Its recent files and window placement go to settings of its own.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), File(QStringLiteral("settings")));
  child.setProcessEnvironment(environment);
  child.start(QStringLiteral(TAVO_SESSION_CHILD),
              {path, File(QStringLiteral("recovery")), QString::number(ID_EDIT_COPY)});
  ASSERT_TRUE(child.waitForStarted());
  ASSERT_TRUE(child.waitForReadyRead(kWaitMs)) << child.readAllStandardError().toStdString();
  EXPECT_EQ(child.readAllStandardOutput().trimmed().toStdString(), "done");
  // 粘贴 follows the clipboard as the X server tells of its new owner.
  EXPECT_TRUE(QTest::qWaitFor([paste] { return paste->isEnabled(); }, kWaitMs));
  Command(ID_EDIT_PASTE);
  EXPECT_EQ(Shown().calculations, std::vector<Calculation>{ExampleProject().calculations[0]});
  child.kill();
  EXPECT_TRUE(child.waitForFinished());
}

}  // namespace
