// DialogWindow: the Qt dialog window behind a CDialog, routing its keys and closing to it.
#pragma once

#include <QDialog>

class CDialog;

class DialogWindow : public QDialog {
public:
  DialogWindow(CDialog& owner, QWidget* parent);

  // Closes the window with result, without consulting the owner again.
  void End(int result);

  // Whether the template has a default push button; Enter in a field clicks it if so, and is
  // the owner's OK otherwise.
  void SetHasDefaultButton(bool hasDefault);

  // Escape: the owner's OnCancel decides whether the window closes.
  void reject() override;

protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  CDialog& m_owner;
  bool m_ending = false;
  bool m_hasDefaultButton = false;
};
