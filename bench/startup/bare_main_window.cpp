// The yardstick for start-up: a bare QMainWindow written the plain Qt way, with tavo's menus,
// toolbar (its strip and the tools' own icons), status panes, caption, icon and first-start size,
// and nothing else.
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "res/main_menu.h"
#include "res/main_toolbar.h"
#include "res/string_table.h"

namespace {

// Passes the size along because a string_view need not end in a zero byte.
QString Text(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A command's string: its status-bar prompt, then after a line end its tooltip.
QString Prompt(int id) { return Text(LoadResString(id)).section(QLatin1Char('\n'), 0, 0); }
// Keeps everything after the first line end: "Open a file\nOpen" gives "Open". A string without a
// line end gives an empty tooltip.
QString Tooltip(int id) { return Text(LoadResString(id)).section(QLatin1Char('\n'), 1); }

void AddMenus(QMainWindow& window) {
  for (const PopupTemplate& popup : MainMenu) {
    QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(popup.text));
    for (const MenuItemTemplate& item : popup.items) {
      if (item.kind == MenuItemKind::Separator) {
        menu->addSeparator();
      } else {
        menu->addAction(QString::fromUtf8(item.text))->setStatusTip(Prompt(item.id));
      }
    }
  }
}

void AddToolBar(QMainWindow& window) {
  QToolBar* bar = window.addToolBar(QStringLiteral("toolbar"));
  bar->setIconSize(QSize(kToolbarButtonWidth, kToolbarButtonHeight));
  const QPixmap strip(QStringLiteral(":/icons/toolbar.png"));
  // Counts only the buttons cut from the strip. Separators and commands with their own icon files
  // leave it alone, so the strip's pictures must follow the order of the remaining commands; the
  // third of them starts at twice the button width.
  int image = 0;
  for (int id : MainToolbar) {
    if (id == ID_SEPARATOR) {
      bar->addSeparator();
      continue;
    }
    if (const char* name = CommandImageName(id)) {
      QIcon icon;
      // Each size goes into the same QIcon, which picks the fitting file when it is drawn.
      for (int size : kCommandIconSizes)
        icon.addFile(QStringLiteral(":/icons/%1_%2.png").arg(QLatin1String(name)).arg(size));
      bar->addAction(icon, Tooltip(id));
      continue;
    }
    const QPixmap button =
        strip.copy(image++ * kToolbarButtonWidth, 0, kToolbarButtonWidth, kToolbarButtonHeight);
    bar->addAction(QIcon(button), Tooltip(id));
  }
}

void AddStatusPanes(QMainWindow& window) {
  // Stretch 1 lets the message take the spare width, and the permanent panes sit to its right. The
  // status bar becomes the parent of the labels and deletes them.
  window.statusBar()->addWidget(new QLabel(Text(LoadResString(IDS_IDLE_MESSAGE))), 1);
  for (int id : {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}) {
    auto* pane = new QLabel;
    // The pane stays empty but reserves room for its text plus one average character on either
    // side.
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(Text(LoadResString(id))) +
                          2 * pane->fontMetrics().averageCharWidth());
    window.statusBar()->addPermanentWidget(pane);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("欢迎使用Vemar给排水计算软件  http://www.vemar.example"));
  QIcon icon;
  icon.addFile(QStringLiteral(":/icons/icon128_16.png"));
  icon.addFile(QStringLiteral(":/icons/icon128_32.png"));
  window.setWindowIcon(icon);
  AddMenus(window);
  AddToolBar(window);
  AddStatusPanes(window);
  // Evaluated from left to right: 1920 x 1040 becomes 1440 x 780. Grouping 3 / 4 first would give
  // integer 0.
  window.resize(QGuiApplication::primaryScreen()->availableGeometry().size() * 3 / 4);
  window.show();
  return QApplication::exec();
}
