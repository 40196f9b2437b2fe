// DialogWindow: the Qt dialog window behind a CDialog, routing its keys and closing to it.
#pragma once

#include <QDialog>

class CDialog;

class DialogWindow : public QDialog {
public:
  DialogWindow(CDialog& owner, QWidget* parent);

  // Closes the window with result, without consulting the owner again.
  void End(int result);

  // Escape: the owner's OnCancel decides whether the window closes.
  void reject() override;

protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  bool HasDefaultButton() const;

  CDialog& m_owner;
  bool m_ending = false;
};
