// Driving a dialog's controls as a user would, with QTest, by control identifier.
#include "tests/support/dialog_driver.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/gui/cdialog.h"

namespace {

// The wait between two looks for the modal window; with the 500 polls below it gives up after
// about 5 seconds of running event loop.
constexpr int kPollMilliseconds = 10;
constexpr int kPollsBeforeGivingUp = 500;  // a guard against a modal window that never comes

// Looks once and, if no new modal is up, queues the next look. The action is shared because each
// queued look holds its own copy of the pointer. before is a QPointer, so it turns null if that
// window is destroyed and cannot match a later window at the same address.
void PollForModal(std::shared_ptr<std::function<void(QWidget*)>> action, QPointer<QWidget> before,
                  int pollsLeft) {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal != nullptr && modal != before && modal->isVisible()) {
    (*action)(modal);
    // Ends the chain of looks, so the action runs at most once.
    return;
  }
  if (pollsLeft == 0) {
    ADD_FAILURE() << "no modal window appeared";
    return;
  }
  // A timer rather than a blocking wait, because the window can only appear while the event loop
  // is free to run.
  QTimer::singleShot(kPollMilliseconds,
                     [action, before, pollsLeft] { PollForModal(action, before, pollsLeft - 1); });
}

}  // namespace

QWidget* FindControlWidget(const CDialog& dialog, int id) {
  // Controls are found by the decimal identifier as object name, among the window's direct
  // children only, so a widget nested deeper does not match. A dialog without a window fails the
  // expectation like a missing control.
  QWidget* window = dialog.dialog();
  QWidget* control = window != nullptr ? window->findChild<QWidget*>(QString::number(id),
                                                                     Qt::FindDirectChildrenOnly)
                                       : nullptr;
  EXPECT_NE(control, nullptr) << "no control " << id;
  return control;
}

void ClickControl(const CDialog& dialog, int id) {
  if (QWidget* control = FindControlWidget(dialog, id)) QTest::mouseClick(control, Qt::LeftButton);
}

void TypeIntoControl(const CDialog& dialog, int id, const std::string& utf8) {
  auto* edit = FindControl<QLineEdit>(dialog, id);
  if (edit == nullptr) return;
  edit->setFocus(Qt::MouseFocusReason);
  // With the old text selected the first key replaces it. An empty string sends no key, so the old
  // text then stays.
  edit->selectAll();
  QTest::keyClicks(edit, QString::fromStdString(utf8));
}

void PressKeyOn(const CDialog& dialog, int id, Qt::Key key) {
  if (QWidget* control = FindControlWidget(dialog, id)) {
    control->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(control, key);
  }
}

void ClickListRow(const CDialog& dialog, int id, int row) {
  auto* list = FindControl<QListWidget>(dialog, id);
  if (list == nullptr || list->item(row) == nullptr) {
    ADD_FAILURE() << "list " << id << " has no row " << row;
    return;
  }
  // Scrolling comes first, as the row's rectangle is relative to the viewport and changes with the
  // scroll position. The viewport takes the click because rows are not widgets of their own.
  list->scrollToItem(list->item(row));
  const QRect rect = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

void WhenModalAppears(std::function<void(QWidget*)> action) {
  auto shared = std::make_shared<std::function<void(QWidget*)>>(std::move(action));
  // Noted now, before the caller opens its modal, so that a dialog already running is not taken
  // for the new one.
  const QPointer<QWidget> before = QApplication::activeModalWidget();
  QTimer::singleShot(0, [shared, before] { PollForModal(shared, before, kPollsBeforeGivingUp); });
}

std::string ToolTipBelowDescription(CDialog& dialog, int id) {
  const std::string tip = FindControlWidget(dialog, id)->toolTip().toStdString();
  const std::string description = dialog.GetDlgItem(id)->GetDescription();
  EXPECT_FALSE(description.empty()) << "control " << id << " has no description";
  if (!tip.starts_with(description)) {
    ADD_FAILURE() << "control " << id
                  << ": the tooltip does not begin with its description: " << tip;
    return tip;
  }
  // Drops the description and one line break after it: a description "A" and a tooltip "A\n5" give
  // "5", and a tooltip equal to the description gives an empty string.
  const std::string below = tip.substr(description.size());
  return below.starts_with('\n') ? below.substr(1) : below;
}
