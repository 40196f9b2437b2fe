// QtUiService: the user's answers through real Qt dialogs.
#include "platform/gui/qt_ui_service.h"

#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "platform/gui/cfile_dialog.h"
#include "platform/gui/column_text_box.h"
#include "platform/gui/cwnd.h"
#include "res/dialog_template.h"

namespace {

// Serves both MessageBox and FieldPrompt, which differ only in the icon they ask for. It returns
// once the user has closed the box and reports nothing back, as OK is the only answer.
void ShowBox(CWnd* owner, const std::string& text, const std::string& caption,
             QMessageBox::Icon icon) {
  QMessageBox box(icon, QString::fromStdString(caption.empty() ? kApplicationTitle : caption),
                  QString::fromStdString(text), QMessageBox::Ok, WindowOf(owner));
  // Qt's default is to guess the format, so a text holding something like "<b>" could be shown as
  // markup instead of as written.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

void QtUiService::MessageBox(CWnd* owner, const std::string& text, const std::string& caption,
                             unsigned style) {
  // Each test compares the whole masked value because MB_ICONWARNING (0x30) has two bits: a style
  // of 0x10 shares one of them yet gives no icon. MB_OK (0x0) gives none either, and 0x70, which
  // holds both icons, gives Information because that is tested first.
  const QMessageBox::Icon icon = (style & MB_ICONINFORMATION) == MB_ICONINFORMATION
                                     ? QMessageBox::Information
                                 : (style & MB_ICONWARNING) == MB_ICONWARNING ? QMessageBox::Warning
                                                                              : QMessageBox::NoIcon;
  ShowBox(owner, text, caption, icon);
}

void QtUiService::ColumnMessageBox(CWnd* owner, const std::string& text, const std::string& caption,
                                   unsigned style) {
  ShowColumnTextBox(WindowOf(owner), QString::fromStdString(text), QString::fromStdString(caption),
                    style);
}

// A field the user must correct: the warning icon, as the platform's own prompts have it.
void QtUiService::FieldPrompt(CWnd* owner, const std::string& text) {
  ShowBox(owner, text, {}, QMessageBox::Warning);
}

std::optional<int> QtUiService::AskChoice(CWnd* owner, const std::string& text,
                                          const std::string& caption,
                                          const std::vector<std::string>& buttons) {
  QMessageBox box(QMessageBox::Question,
                  QString::fromStdString(caption.empty() ? kApplicationTitle : caption),
                  QString::fromStdString(text), QMessageBox::NoButton, WindowOf(owner));
  box.setTextFormat(Qt::PlainText);
  // Kept in the caller's order, so that a button's position here is the answer to return; the box
  // owns the buttons themselves.
  std::vector<QPushButton*> pushed;
  for (const std::string& button : buttons)
    pushed.push_back(box.addButton(QString::fromStdString(button), QMessageBox::ActionRole));
  // front() on an empty vector is undefined, hence the guard.
  if (!pushed.empty()) box.setDefaultButton(pushed.front());
  box.exec();
  // Matches by pointer, not by text, so two buttons with equal texts stay distinct: with three
  // buttons, a click on the second returns 1.
  for (std::size_t i = 0; i < pushed.size(); ++i) {
    if (box.clickedButton() == pushed[i]) return static_cast<int>(i);
  }
  return std::nullopt;
}

namespace {

// The main window, which owns a notice given no owner of its own.
QWidget* MainWindow() {
  // Takes the first QMainWindow found; with none, the notice is made without a parent.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMainWindow*>(window) != nullptr) return window;
  }
  return nullptr;
}

}  // namespace

// Stands beside its owner until closed, and goes with it.
void QtUiService::Notice(CWnd* owner, const std::string& text, const std::string& caption) {
  QWidget* window = owner != nullptr ? WindowOf(owner) : MainWindow();
  // On the heap because the box outlives this call: it is deleted when closed, or by its parent
  // window if that is destroyed first.
  auto* box =
      new QMessageBox(QMessageBox::Warning,
                      QString::fromStdString(caption.empty() ? kApplicationTitle : caption),
                      QString::fromStdString(text), QMessageBox::Ok, window);
  box->setTextFormat(Qt::PlainText);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->show();
}

std::optional<std::string> QtUiService::EnterText(CWnd* owner, const std::string& prompt,
                                                  const std::string& caption,
                                                  const std::string& text) {
  bool ok = false;
  // The returned string is empty both on Cancel and when an empty line is accepted, so only ok
  // tells them apart: an accepted empty line comes back as "", not as nothing.
  const QString entered = QInputDialog::getText(
      WindowOf(owner), QString::fromStdString(caption.empty() ? kApplicationTitle : caption),
      QString::fromStdString(prompt), QLineEdit::Normal, QString::fromStdString(text), &ok);
  if (!ok) return std::nullopt;
  return entered.toStdString();
}

std::optional<std::string> QtUiService::ChooseSaveFile(CWnd* owner,
                                                       const SaveFileRequest& request) {
  CFileDialog chooser(request, owner);
  chooser.SetInitialFolder(m_saveFolder.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : m_saveFolder);
  if (chooser.DoModal() != IDOK) return std::nullopt;
  // Reached only after OK, so a cancelled dialog leaves the remembered folder as it was. Choosing
  // "/data/out/a.pdf" makes the next dialog start in "/data/out".
  m_saveFolder = QFileInfo(QString::fromStdString(chooser.GetPathName())).absolutePath();
  return chooser.GetPathName();
}
