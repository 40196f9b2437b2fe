// The start page: a column of entries under two headings, on the window's base colour.
#include "app/shell/start_page.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/shell/shell_translation.h"
#include "app/shell/start_page_entry.h"
#include "platform/gui/png_image.h"
#include "res/shell_resource_ids.h"

namespace {

constexpr int kToolIconPixels = 32;
constexpr int kEntryIconPixels = 16;
constexpr int kColumnEms = 56;     // the column's widest, in widths of "M"
constexpr int kColumnStretch = 8;  // against 1 on either side, until it is at its widest

// A heading over a rule, in the window's font as everything on the page.
void AddHeading(QVBoxLayout* column, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  column->addWidget(label);
  auto* rule = new QFrame(parent);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  column->addWidget(rule);
}

QString Title(const QString& text) { return text.section(QLatin1Char('\n'), 0, 0); }
QString Description(const QString& text) { return text.section(QLatin1Char('\n'), 1); }

}  // namespace

CStartPage::CStartPage(const std::vector<QAction*>& tools, QAction* newProject, QAction* open,
                       QWidget* parent)
    : QScrollArea(parent) {
  setAccessibleName(ShellResString(IDS_START_PAGE));
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  // A document window's client area is the window colour, as the view's.
  setBackgroundRole(QPalette::Base);

  // A column in the middle, as wide as the window up to a width that keeps its lines short.
  auto* page = new QWidget;
  page->setBackgroundRole(QPalette::Base);
  auto* middle = new QHBoxLayout(page);
  auto* columnWidget = new QWidget(page);
  columnWidget->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * kColumnEms);
  middle->addStretch(1);
  middle->addWidget(columnWidget, kColumnStretch);
  middle->addStretch(1);
  auto* column = new QVBoxLayout(columnWidget);

  AddHeading(column, ShellResString(IDS_START_TOOLS), columnWidget);
  for (QAction* tool : tools) {
    StartPageEntry* button = AddEntry(column, tool->toolTip(), tool->statusTip());
    button->setIcon(tool->icon());
    button->setIconSize(QSize(kToolIconPixels, kToolIconPixels));
    connect(button, &QAbstractButton::clicked, tool, &QAction::trigger);
    m_tools.push_back(button);
  }
  // New and Open side by side under the tools, the page's height as it was with one entry.
  auto* projectRow = new QHBoxLayout;
  column->addLayout(projectRow);
  m_tools.push_back(AddCommandEntry(projectRow, IDS_START_NEW_PROJECT, newProject));
  m_tools.push_back(AddCommandEntry(projectRow, IDS_START_OPEN_PROJECT, open));
  column->addSpacing(fontMetrics().height());

  AddHeading(column, ShellResString(IDS_START_RECENT), columnWidget);
  m_recentLayout = new QVBoxLayout;
  column->addLayout(m_recentLayout);
  m_noRecent = new QLabel(ShellResString(IDS_START_NO_RECENT), columnWidget);
  m_recentLayout->addWidget(m_noRecent);
  column->addStretch(1);

  setWidget(page);
  UpdateTabOrder();
}

StartPageEntry* CStartPage::AddEntry(QBoxLayout* layout, const QString& title,
                                     const QString& description) {
  auto* button = new StartPageEntry(title, description);
  button->setIconSize(QSize(kEntryIconPixels, kEntryIconPixels));
  layout->addWidget(button);
  return button;
}

StartPageEntry* CStartPage::AddCommandEntry(QBoxLayout* layout, int textId, QAction* command) {
  const QString text = ShellResString(textId);
  StartPageEntry* button = AddEntry(layout, Title(text), Description(text));
  button->setIcon(command->icon());
  connect(button, &QAbstractButton::clicked, command, &QAction::trigger);
  return button;
}

void CStartPage::SetRecentFiles(const QStringList& paths, std::function<void(int)> open) {
  m_openRecent = std::move(open);
  // Later: the list changes while the click on one of its entries is still being answered.
  for (StartPageEntry* button : m_recent) {
    button->hide();
    button->deleteLater();
  }
  m_recent.clear();
  const QIcon document = paths.isEmpty() ? QIcon() : ResourceIcon(QString::number(IDI_SECOND));
  for (int i = 0; i < paths.size(); ++i) {
    const QFileInfo file(paths[i]);
    // A path without a file name (a folder's, ending in a slash) is its own title.
    const QString title =
        file.fileName().isEmpty() ? QDir::toNativeSeparators(paths[i]) : file.fileName();
    StartPageEntry* button = AddEntry(m_recentLayout, title, QDir::toNativeSeparators(file.path()));
    button->setIcon(document);
    button->setToolTip(QDir::toNativeSeparators(paths[i]));
    connect(button, &QAbstractButton::clicked, this, [this, i] { m_openRecent(i); });
    m_recent.push_back(button);
  }
  m_noRecent->setVisible(paths.isEmpty());
  UpdateTabOrder();
}

std::vector<StartPageEntry*> CStartPage::Entries() const {
  std::vector<StartPageEntry*> entries = m_tools;
  entries.insert(entries.end(), m_recent.begin(), m_recent.end());
  return entries;
}

void CStartPage::FocusFirstEntry() { m_tools.front()->setFocus(Qt::OtherFocusReason); }

void CStartPage::UpdateTabOrder() {
  const std::vector<StartPageEntry*> entries = Entries();
  for (std::size_t i = 1; i < entries.size(); ++i) QWidget::setTabOrder(entries[i - 1], entries[i]);
}
