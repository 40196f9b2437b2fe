// HelpKeyFilter: F1 in a dialog opens the manual at the dialog's page. In the main window F1 is
// the 帮助 → 使用手册 command's shortcut, which Qt takes before any key event.
#pragma once

#include <QObject>

class UserManual;

class HelpKeyFilter : public QObject {
public:
  explicit HelpKeyFilter(UserManual& manual, QObject* parent = nullptr);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  UserManual& m_manual;
};
