// The main window: built from menu 128, toolbar 128, accelerator table 128 and the string table.
#include "app/shell/main_frame.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "app/project_view/view_tool.h"
#include "app/shell/exported_file_notice.h"
#include "app/shell/frame_placement.h"
#include "app/shell/lock_key_state.h"
#include "app/shell/recent_file_list.h"
#include "app/shell/shell_resources.h"
#include "app/shell/shell_translation.h"
#include "app/shell/start_page.h"
#include "app/shell/toolbar_button_accessible.h"
#include "platform/gui/cwnd.h"
#include "platform/gui/png_image.h"
#include "platform/gui/ui_service.h"
#include "res/main_accelerators.h"
#include "res/main_menu.h"
#include "res/main_toolbar.h"
#include "res/string_table.h"

namespace {

// A command's string holds its status-bar prompt, then after the first line end its tooltip.
QString CommandPrompt(int id) { return ShellResString(id).section(QLatin1Char('\n'), 0, 0); }
QString CommandTooltip(int id) {
  const QString text = ShellResString(id);
  const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
  return lineEnd < 0 ? QString() : text.mid(lineEnd + 1);
}

// The virtual keys that are not letters, with Qt's codes for them; a letter's Qt code is its
// upper-case ASCII code, as its virtual key is.
constexpr std::pair<int, Qt::Key> kVirtualKeys[] = {
    {kKeyBackspace, Qt::Key_Backspace},
    {kKeyInsert, Qt::Key_Insert},
    {kKeyDelete, Qt::Key_Delete},
    {kKeyF1, Qt::Key_F1},
    {kKeyF2, Qt::Key_F2},
    {kKeyF6, Qt::Key_F6},
    {kKeyUp, Qt::Key_Up},
    {kKeyDown, Qt::Key_Down},
};

QKeySequence ShortcutOf(const AcceleratorTemplate& accel) {
  int key = accel.key;
  for (const auto& [virtualKey, qtKey] : kVirtualKeys) {
    if (accel.key == virtualKey) key = qtKey;
  }
  Qt::KeyboardModifiers modifiers;
  if (accel.modifiers & kAccelShift) modifiers |= Qt::ShiftModifier;
  if (accel.modifiers & kAccelControl) modifiers |= Qt::ControlModifier;
  if (accel.modifiers & kAccelAlt) modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

struct Indicator {
  int id;
  LockKey key;
};
constexpr std::array<Indicator, 3> kIndicators{{
    {ID_INDICATOR_CAPS, LockKey::Caps},
    {ID_INDICATOR_NUM, LockKey::Num},
    {ID_INDICATOR_SCRL, LockKey::Scroll},
}};

// Commands disabled in a new window: a report is never edited, so there is nothing to cut or
// paste, and its single view has no panes to switch between. Copy waits for a selection, undo
// and redo for a change of a project, and the project's commands for an open project.
constexpr std::array kDisabledCommands{
    ID_EDIT_UNDO,           ID_EDIT_REDO,          ID_EDIT_CUT,          ID_EDIT_COPY,
    ID_EDIT_PASTE,          ID_NEXT_PANE,          ID_PREV_PANE,         ID_PROJECT_ADD_HOTWATER,
    ID_PROJECT_ADD_ORIFICE, ID_PROJECT_ADD_DEMAND, ID_PROJECT_LINK_FLOW, ID_PROJECT_EDIT,
    ID_PROJECT_DUPLICATE,   ID_PROJECT_RENAME,     ID_PROJECT_DELETE,    ID_PROJECT_MOVE_UP,
    ID_PROJECT_MOVE_DOWN,   ID_PROJECT_INFO,       ID_FILE_EXPORT_BOOK,
    // The summary table's toggles.
    ID_VIEW_SUMMARY,        ID_VIEW_SUMMARY_INSTEAD};

// The local file a drag carries, if it carries exactly one thing and that is a local file: its
// path as the bytes the URL's percent-encoding holds, so that a name that is not UTF-8 stays
// the name it is.
std::string DroppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  if (!url.isLocalFile()) return {};
  return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

// The size the windowing system would give a new main window: most of the screen.
QSize DefaultFrameSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {640, 480};
  return screen->availableGeometry().size() * 3 / 4;
}

}  // namespace

CMainFrame::CMainFrame(UiService& ui) : m_ui(ui) {
  for (const ViewTool& tool : ViewTools()) m_keptCases.emplace_back(std::string(tool.keptGroup));
  InitShellResources();
  setWindowIcon(ResourceIcon(QStringLiteral("128")));
  resize(DefaultFrameSize());

  createActions();
  createMenus();
  createToolBar();
  createStatusBar();
  createStartPage();
  setAcceptDrops(true);
  RestorePlacement();
  qApp->installEventFilter(this);
}

CMainFrame::~CMainFrame() {
  qApp->removeEventFilter(this);
  // Out of sight while its commands are still there: a field that takes its text as it loses
  // the focus (the note) does so now, and its change updates the commands, rather than from the
  // base class's destructor, when they are gone.
  hide();
}

QAction* CMainFrame::CommandAction(int id) const {
  const auto it = m_actions.find(id);
  return it == m_actions.end() ? nullptr : it->second;
}

QAction* CMainFrame::createAction(int id, const QString& text) {
  auto* action = new QAction(text, this);
  action->setData(id);
  action->setStatusTip(CommandPrompt(id));
  const QString tooltip = CommandTooltip(id);
  if (!tooltip.isEmpty()) action->setToolTip(tooltip);
  m_actions.emplace(id, action);
  return action;
}

void CMainFrame::createActions() {
  // A menu text holds the item's name and, after a TAB, its shortcut's text. The action takes
  // the name alone, which is what assistive technology reads out, and the accelerators as its
  // shortcuts with the named one first: the menu shows the first after the name, as before.
  std::map<int, QKeySequence> namedShortcuts;
  for (const PopupTemplate& popup : MainMenu) {
    for (const MenuItemTemplate& item : popup.items) {
      if (item.kind != MenuItemKind::Command) continue;
      const QString text = ShellText(item.text);
      createAction(item.id, text.section(QLatin1Char('\t'), 0, 0))->setEnabled(!item.grayed);
      namedShortcuts.emplace(
          item.id, QKeySequence(text.section(QLatin1Char('\t'), 1), QKeySequence::PortableText));
    }
  }
  // Commands reached by keys only.
  for (const AcceleratorTemplate& accel : MainAccelerators) {
    if (CommandAction(accel.command) != nullptr) continue;
    QAction* action = createAction(accel.command, {});
    action->setText(action->toolTip());
    addAction(action);
  }
  for (const AcceleratorTemplate& accel : MainAccelerators) {
    QAction* action = CommandAction(accel.command);
    QList<QKeySequence> keys = action->shortcuts();
    const QKeySequence key = ShortcutOf(accel);
    const auto named = namedShortcuts.find(accel.command);
    if (named != namedShortcuts.end() && named->second == key) {
      keys.prepend(key);
    } else {
      keys.append(key);
    }
    action->setShortcuts(keys);
  }
  for (int id : kDisabledCommands) CommandAction(id)->setEnabled(false);

  connect(CommandAction(ID_APP_EXIT), &QAction::triggered, this, &QWidget::close);
  for (std::size_t tool = 0; tool < ViewTools().size(); ++tool) {
    connect(CommandAction(ViewTools()[tool].calculateCommand), &QAction::triggered, this,
            [this, tool] { OnCalculate(tool); });
  }
  QAction* toolbar = CommandAction(ID_VIEW_TOOLBAR);
  QAction* statusBar = CommandAction(ID_VIEW_STATUS_BAR);
  toolbar->setCheckable(true);
  statusBar->setCheckable(true);
  connect(toolbar, &QAction::triggered, this, [this](bool on) { m_toolBar->setVisible(on); });
  connect(statusBar, &QAction::triggered, this, [this](bool on) { m_statusBar->setVisible(on); });
}

QMenu* CMainFrame::addPopup(const PopupTemplate& popup) {
  QMenu* menu = menuBar()->addMenu(ShellText(popup.text));
  for (const MenuItemTemplate& item : popup.items) {
    if (item.kind == MenuItemKind::Separator) {
      menu->addSeparator();
    } else {
      menu->addAction(CommandAction(item.id));
    }
  }
  // While a menu is open an item without a prompt leaves the message pane empty; once it
  // closes the pane is idle again.
  connect(menu, &QMenu::aboutToShow, this, [this] {
    ++m_openMenus;
    ShowPrompt({});
  });
  connect(menu, &QMenu::aboutToHide, this, [this] {
    --m_openMenus;
    ShowPrompt({});
  });
  m_menus.push_back(menu);
  return menu;
}

void CMainFrame::createMenus() {
  for (const PopupTemplate& popup : MainMenu) {
    QMenu* menu = addPopup(popup);
    const QList<QAction*> items = menu->actions();
    if (items.contains(CommandAction(ID_FILE_MRU_FILE1))) m_fileMenu = menu;
    if (items.contains(CommandAction(ID_VIEW_TOOLBAR))) {
      // The toggles follow the bars, however they were shown or hidden.
      connect(menu, &QMenu::aboutToShow, this, [this] {
        CommandAction(ID_VIEW_TOOLBAR)->setChecked(m_toolBar->isVisibleTo(this));
        CommandAction(ID_VIEW_STATUS_BAR)->setChecked(m_statusBar->isVisibleTo(this));
      });
    }
  }
}

void CMainFrame::createToolBar() {
  QAccessible::installFactory(&ToolbarButtonAccessible::Create);
  m_toolBar = new QToolBar(this);
  m_toolBar->setObjectName(QStringLiteral("toolbar"));
  m_toolBar->setIconSize(QSize(kToolbarButtonWidth, kToolbarButtonHeight));
  m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
  m_toolBar->setMovable(true);
  m_toolBar->setFloatable(true);
  const QPixmap strip = ReadPng(QStringLiteral(":/icons/toolbar.png"));
  int image = 0;
  for (int id : MainToolbar) {
    if (id == ID_SEPARATOR) {
      m_toolBar->addSeparator();
      continue;
    }
    QAction* action = CommandAction(id);
    if (const char* icon = CommandImageName(id)) {
      action->setIcon(CommandIcon(icon));
    } else {
      action->setIcon(QIcon(
          strip.copy(image * kToolbarButtonWidth, 0, kToolbarButtonWidth, kToolbarButtonHeight)));
      ++image;
    }
    m_toolBar->addAction(action);
  }
  addToolBar(Qt::TopToolBarArea, m_toolBar);
  CommandAction(ID_VIEW_TOOLBAR)->setChecked(true);
}

void CMainFrame::createStatusBar() {
  m_statusBar = new QStatusBar(this);
  m_messagePane = new QLabel(ShellResString(IDS_IDLE_MESSAGE));
  m_statusBar->addWidget(m_messagePane, 1);
  for (std::size_t i = 0; i < kIndicators.size(); ++i) {
    auto* pane = new QLabel;
    pane->setAlignment(Qt::AlignCenter);
    // The pane keeps the width of its text when the key is off, as an empty slot.
    const QString text = ShellResString(kIndicators[i].id);
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(text) +
                          2 * pane->fontMetrics().averageCharWidth());
    m_indicators[i] = pane;
    m_statusBar->addPermanentWidget(pane);
  }
  // Made with the bar: laid out anew while shown, the bar would show its message pane again
  // through the message that hid it.
  m_exportedNotice = new ExportedFileNotice(*m_statusBar);
  setStatusBar(m_statusBar);
  CommandAction(ID_VIEW_STATUS_BAR)->setChecked(true);
  UpdateLockIndicators();
}

void CMainFrame::createStartPage() {
  m_client = new QStackedWidget(this);
  std::vector<QAction*> tools;
  for (const ViewTool& tool : ViewTools()) tools.push_back(CommandAction(tool.calculateCommand));
  m_startPage =
      new CStartPage(tools, CommandAction(ID_FILE_NEW), CommandAction(ID_FILE_OPEN), m_client);
  m_client->addWidget(m_startPage);
  setCentralWidget(m_client);
}

void CMainFrame::SetView(QWidget* view) {
  m_view = view;
  m_client->addWidget(view);
}

void CMainFrame::ShowStartPage(bool show) {
  QWidget* shown = show || m_view == nullptr ? m_startPage : m_view;
  m_client->setCurrentWidget(shown);
  // The keys go to what is now in sight: the first tool, or the report to scroll and select in.
  if (show) {
    m_startPage->FocusFirstEntry();
  } else {
    shown->setFocus(Qt::OtherFocusReason);
  }
}

void CMainFrame::AddClient(QWidget* client) { m_client->addWidget(client); }

void CMainFrame::ShowClient(QWidget* client) {
  m_client->setCurrentWidget(client);
  client->setFocus(Qt::OtherFocusReason);
}

bool CMainFrame::IsStartPageShown() const { return m_client->currentWidget() == m_startPage; }

void CMainFrame::SetDocumentOpener(std::function<void(const std::string&)> open) {
  m_openDocument = std::move(open);
}

void CMainFrame::OnCalculate(std::size_t tool) {
  std::string written;
  {
    CWnd owner(this, 0);
    written = ViewTools()[tool].calculate(m_ui, m_keptCases[tool], &owner);
  }
  // The report the user just saved is what they will want to read next, unless it would take
  // the place of the open project.
  if (!written.empty() && m_openDocument && OpenProject() == nullptr) m_openDocument(written);
}

void CMainFrame::SetRecentFiles(const QStringList& paths, std::function<void(int)> open) {
  m_openRecent = std::move(open);
  for (QAction* action : m_recentActions) delete action;
  m_recentActions.clear();
  QAction* placeholder = CommandAction(ID_FILE_MRU_FILE1);
  for (int i = 0; i < paths.size(); ++i) {
    const QString shown = CRecentFileList::MenuName(paths[i]);
    auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown), this);
    action->setData(ID_FILE_MRU_FILE1 + i);
    action->setStatusTip(ShellResString(ID_FILE_MRU_FILE1 + i));
    connect(action, &QAction::triggered, this, [this, i] { m_openRecent(i); });
    m_fileMenu->insertAction(placeholder, action);
    m_recentActions.push_back(action);
  }
  placeholder->setVisible(paths.isEmpty());
  m_startPage->SetRecentFiles(paths, [this](int i) { m_openRecent(i); });
}

QString CMainFrame::PaneText(int paneId) const {
  if (paneId == ID_SEPARATOR) return m_messagePane->text();
  for (std::size_t i = 0; i < kIndicators.size(); ++i) {
    if (kIndicators[i].id == paneId) return m_indicators[i]->text();
  }
  return {};
}

void CMainFrame::UpdateLockIndicators() {
  for (std::size_t i = 0; i < kIndicators.size(); ++i) {
    const bool on = QueryLockKeyState(kIndicators[i].key).value_or(false);
    m_indicators[i]->setText(on ? ShellResString(kIndicators[i].id) : QString());
  }
}

void CMainFrame::ShowDisabledItemPrompt(QObject* watched, const QMouseEvent& move) {
  // Qt's menus do not highlight a disabled item, so they send no prompt for it; the pointer
  // over one shows its prompt all the same, and leaving it for a separator or a margin clears it.
  auto* menu = qobject_cast<QMenu*>(watched);
  if (menu == nullptr || std::find(m_menus.begin(), m_menus.end(), menu) == m_menus.end()) return;
  const QAction* item = menu->actionAt(move.position().toPoint());
  if (item == nullptr || item->isSeparator()) {
    ShowPrompt({});
  } else if (!item->isEnabled()) {
    ShowPrompt(item->statusTip());
  }
}

void CMainFrame::ShowPrompt(const QString& prompt) {
  m_messagePane->setText(prompt.isEmpty() && m_openMenus == 0 ? ShellResString(IDS_IDLE_MESSAGE)
                                                              : prompt);
}

void CMainFrame::RestorePlacement() {
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens << screen->availableGeometry();
  RestoreFramePlacement(*this, QSettings(), screens, screen()->devicePixelRatio());
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  if (m_closeQuery && !m_closeQuery()) {
    event->ignore();
    return;
  }
  QSettings settings;
  SaveFramePlacement(*this, settings);
  QMainWindow::closeEvent(event);
}

bool CMainFrame::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    ShowPrompt(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedFile(event->mimeData()).empty()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  const std::string path = DroppedFile(event->mimeData());
  if (path.empty() || !m_openDocument) return;
  event->acceptProposedAction();
  m_openDocument(path);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove)
    ShowDisabledItemPrompt(watched, *static_cast<QMouseEvent*>(event));
  // A lock key changes its state on its own key events; while the program was inactive it may
  // have changed anywhere.
  const QEvent::Type type = event->type();
  if (type == QEvent::ApplicationActivate) {
    UpdateLockIndicators();
  } else if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && event->spontaneous()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock) {
      UpdateLockIndicators();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}
