// Each dialog that has a page of its own in the manual is known by its template's identifier,
// which its window carries as its name.
#include "app/shell/user_manual.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>
#include <utility>

#include "app/shell/shell_translation.h"
#include "app/system/url_opener.h"
#include "platform/gui/cwnd.h"
#include "platform/gui/ui_service.h"
#include "res/demand_template.h"
#include "res/hot_water_template.h"
#include "res/orifice_template.h"
#include "res/project_info_template.h"
#include "res/shell_resource_ids.h"

namespace {

// Finds the manual page that fits a window and hands it to the opener as a local file. PageFor
// climbs from the window through its owners and asks DialogPageOf at each one, which looks the
// window's name up in the table. Open joins the page to the folder given at construction and
// reports a failure in a message box.
constexpr char kFirstPage[] = "index.html";

struct DialogPage {
  int templateId;
  const char* page;
};

// A dialog without a row here gets the page of its nearest owner that has one, else the first
// page.
constexpr DialogPage kDialogPages[] = {
    {IDD_HOTWATER, "hotwater.html"},
    {IDD_ORIFICE, "orifice.html"},
    {IDD_HOTWATER_DEMAND, "demand.html"},
    {IDD_PROJECT_INFO, "projects.html"},
};

const char* DialogPageOf(const QWidget& window) {
  bool isNumber = false;
  const int id = window.objectName().toInt(&isNumber);
  // toInt gives 0 for a name that is no number, so the flag, not the value, decides.
  if (!isNumber) return nullptr;
  for (const DialogPage& entry : kDialogPages) {
    if (entry.templateId == id) return entry.page;
  }
  return nullptr;
}

}  // namespace

UserManual::UserManual(UiService& ui, UrlOpener& opener, QString folder)
    : m_ui(ui), m_opener(opener), m_folder(std::move(folder)) {}

QString UserManual::InstalledFolder() {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QStringLiteral(TAVO_MANUAL_FROM_PROGRAM));
}

QString UserManual::PageFor(const QWidget* window) {
  // window() lifts a control to its top-level window, whose parent widget is its owner. From a
  // field the walk visits the dialog, then the owner's window, and stops where there is no parent.
  for (const QWidget* w = window ? window->window() : nullptr; w;
       w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
    if (const char* page = DialogPageOf(*w)) return QString::fromLatin1(page);
  }
  return QString::fromLatin1(kFirstPage);
}

void UserManual::Open(QWidget* window) {
  const QString page = QDir(m_folder).filePath(PageFor(window));
  int failure = IDS_MANUAL_MISSING;
  // Testing for the file first tells a missing page from one the desktop would not open, so each
  // gets its own message.
  if (QFileInfo(page).isFile()) {
    if (m_opener.OpenUrl(QUrl::fromLocalFile(page))) return;
    failure = IDS_MANUAL_NOT_OPENED;
  }
  CWnd owner(window ? window->window() : nullptr, 0);
  const QString text = ShellResString(failure).arg(QDir::toNativeSeparators(page));
  m_ui.MessageBox(&owner, text.toStdString(), "", MB_OK);
}
