// Driving a dialog's controls as a user would, with QTest, by control identifier.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

class CDialog;

// The control with this identifier (its object name), as widget type W; a failed expectation
// and nullptr when the dialog has no such control of that type.
template <class W = QWidget>
W* FindControl(const CDialog& dialog, int id);

QWidget* FindControlWidget(const CDialog& dialog, int id);

// A left click in the middle of the control.
void ClickControl(const CDialog& dialog, int id);
// Focuses the edit, selects its text and types text over it, key by key.
void TypeIntoControl(const CDialog& dialog, int id, const std::string& utf8);
// A key pressed while the control has the focus.
void PressKeyOn(const CDialog& dialog, int id, Qt::Key key);
// A left click on one row of the list box.
void ClickListRow(const CDialog& dialog, int id, int row);

// The control's tooltip below its description, which a failed expectation requires to be there
// and to stand first: the text the field shows, then any notes on that value.
std::string ToolTipBelowDescription(CDialog& dialog, int id);

// Runs action on the next modal window to appear (a dialog's DoModal, a QMessageBox, a
// QFileDialog) other than the one active now, once it is shown and the event loop runs; call it
// before starting the modal run.
// If none appears while the event loop runs for a while, the running test fails and the
// action is not run.
void WhenModalAppears(std::function<void(QWidget*)> action);

template <class W>
W* FindControl(const CDialog& dialog, int id) {
  return qobject_cast<W*>(FindControlWidget(dialog, id));
}
