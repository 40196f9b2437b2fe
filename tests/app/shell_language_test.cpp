// The shell in the user's language: every shell text translated with its keys kept, the shell in
// Chinese under a Chinese locale with Qt's own dialogs in Chinese too, and in English as it
// stands under any other. The program runs once per locale (see CMakeLists.txt); the suites
// named after a language expect the locale they are run under.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/project_view/project_view.h"
#include "app/project_view/project_workspace.h"
#include "app/report_view/tavo_view.h"
#include "app/shell/about_dlg.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_translation.h"
#include "app/shell/single_doc_template.h"
#include "app/shell/start_page.h"
#include "app/shell/start_page_entry.h"
#include "app/shell/tavo_app.h"
#include "app/system/open_file_chooser.h"
#include "app/system/qt_open_file_chooser.h"
#include "platform/gui/qt_ui_service.h"
#include "res/about_template.h"
#include "res/main_menu.h"
#include "res/string_table.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/scripted_ui_service.h"
#include "tests/support/shown_menu_items.h"

namespace {

QString FromUtf8(const char* text) { return QString::fromUtf8(text); }

bool IsChinese(const char* text) {
  for (const QChar c : FromUtf8(text)) {
    if (c.script() == QChar::Script_Han) return true;
  }
  return false;
}

// The texts of res/ that the shell translates: the English ones, less the document string and
// the title, which are names rather than text.
std::vector<const char*> TranslatedSourceTexts() {
  std::vector<const char*> texts;
  for (const PopupTemplate& popup : MainMenu) {
    texts.push_back(popup.text);
    for (const MenuItemTemplate& item : popup.items) {
      if (item.kind == MenuItemKind::Command) texts.push_back(item.text);
    }
  }
  for (const StringResource& s : StringTable) {
    if (s.id != IDR_MAIN && s.id != IDS_APP_TITLE) texts.push_back(s.text);
  }
  for (const StringResource& s : FieldTipStrings) texts.push_back(s.text);
  texts.push_back(AboutTemplate.caption);
  for (const ControlTemplate& control : AboutTemplate.controls) {
    if (*control.text != '\0' && control.kind != ControlKind::Icon) texts.push_back(control.text);
  }
  std::erase_if(texts, IsChinese);
  return texts;
}

// The part of a menu text before its shortcut, and the shortcut text after the TAB.
QString Label(const QString& text) { return text.section(QLatin1Char('\t'), 0, 0); }
QString Shortcut(const QString& text) { return text.section(QLatin1Char('\t'), 1); }

TEST(ShellTranslationTest, EveryShellTextHasATranslationThatKeepsItsKeysAndLines) {
  QTranslator translator;
  ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/tavo_zh_CN.qm")));
  EXPECT_EQ(translator.language().toStdString(), "zh_CN");
  const std::vector<const char*> sources = TranslatedSourceTexts();
  ASSERT_GT(sources.size(), 60u);
  for (const char* source : sources) {
    SCOPED_TRACE(source);
    const QString english = FromUtf8(source);
    const QString chinese = translator.translate(kShellContext, source);
    ASSERT_FALSE(chinese.isEmpty()) << "no finished translation";
    EXPECT_TRUE(IsChinese(chinese.toUtf8().constData()) || english == QLatin1String("OK"))
        << chinese.toStdString();
    // The same access key and shortcut text ("&File" and "文件(&F)"), and a command's string
    // still holds its prompt and its tooltip on separate lines.
    EXPECT_EQ(QKeySequence::mnemonic(Label(chinese)), QKeySequence::mnemonic(Label(english)));
    EXPECT_EQ(Shortcut(chinese), Shortcut(english));
    EXPECT_EQ(chinese.count(QLatin1Char('\n')), english.count(QLatin1Char('\n')));
  }
}

class NoOpenFile : public OpenFileChooser {
public:
  std::optional<QString> ChooseOpenFile(QWidget*) override { return std::nullopt; }
};

// What the shell shows in one language.
struct ShellTexts {
  std::vector<std::vector<std::string>> menus;  // each popup: its title, then its visible items
  std::string aboutPrompt;                      // the status prompt of "About"
  std::string idle;
  std::string aboutCaption;
  std::set<std::string> aboutTexts;
  std::string aboutOk;
  std::string saveButton;
  std::string cancelButton;
  std::string openCaption;
  QStringList openFilters;
  std::string untitled;  // the name of a new project, which the save dialog offers
  std::string printNotStarted;
  // The tools' tooltip and prompt, on the toolbar, the menu and the start page alike.
  std::vector<std::pair<std::string, std::string>> tools;
  // The start page's headings, its line without recent reports, and its open command's title
  // and description.
  std::vector<std::string> startPage;
};

const ShellTexts kChinese{
    {{"文件(&F)", "新建(&N)\tCtrl+N", "打开(&O)...\tCtrl+O", "关闭(&C)", "保存(&S)\tCtrl+S",
      "另存为(&A)...", "工程信息(&I)...", "导出计算书(&E)...", "打印(&P)...\tCtrl+P",
      "打印预览(&V)", "打印设置(&R)...", "最近的文件", "退出(&X)"},
     {"编辑(&E)", "撤消(&U)\tCtrl+Z", "重做(&R)\tCtrl+Y", "剪切(&T)\tCtrl+X", "复制(&C)\tCtrl+C",
      "粘贴(&P)\tCtrl+V"},
     {"查看(&V)", "工具栏(&T)", "状态栏(&S)", "汇总表(&U)", "汇总表代替列表(&I)"},
     {"帮助(&H)", "使用手册(&U)\tF1", "关于 tavo(&A)..."},
     {"热水计算", "计算"},
     {"减压孔板", "计算"},
     {"设计小时热水量", "计算"},
     {"工程(&P)", "添加热水计算(&H)\tCtrl+Shift+H", "添加减压孔板计算(&O)\tCtrl+Shift+K",
      "添加设计小时热水量计算(&M)\tCtrl+Shift+Q", "编辑计算(&E)...\tCtrl+E", "热水用量取自(&F)...",
      "复制计算(&D)\tCtrl+D", "重命名(&N)...\tF2", "删除(&L)\tDel", "上移(&U)\tCtrl+上方向",
      "下移(&W)\tCtrl+下方向"}},
    "显示程序信息、版本号和版权",
    "就绪",
    "关于 tavo",
    {"tavo 1.0.0 版", "版权所有 (C) 2026 Vemar"},
    "确定",
    "保存(&S)",
    "取消",
    "打开",
    {"tavo 工程 (*.tavo)", "计算报告 (*.txt)", "所有文件 (*)"},
    "无标题",
    "无法开始打印。",
    {{"热水计算", "计算热水系统的耗热量、热媒耗量、传热面积、循环流量和燃料消耗量"},
     {"减压孔板计算", "计算减压孔板的孔板直径或所减压力"},
     {"设计小时热水量计算", "由用水单位数、热水用水定额和小时变化系数计算设计小时热水量和耗热量"}},
    {"计算工具", "工程和计算报告", "还没有打开过工程或计算报告。", "打开工程...",
     "工程或计算报告"},
};

const ShellTexts kEnglish{
    {{"&File", "&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Save &As...",
      "Project &Information...", "&Export Calculation Book...", "&Print...\tCtrl+P",
      "Print Pre&view", "P&rint Setup...", "Recent File", "E&xit"},
     {"&Edit", "&Undo\tCtrl+Z", "&Redo\tCtrl+Y", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"},
     {"&View", "&Toolbar", "&Status Bar", "S&ummary Table", "Summary &Instead of List"},
     {"&Help", "&User Manual\tF1", "&About tavo..."},
     {"热水计算", "计算"},
     {"减压孔板", "计算"},
     {"设计小时热水量", "计算"},
     {"&Project", "Add &Hot-Water Calculation\tCtrl+Shift+H",
      "Add &Orifice Plate Calculation\tCtrl+Shift+K",
      "Add Hot-Water De&mand Calculation\tCtrl+Shift+Q", "&Edit Calculation...\tCtrl+E",
      "Take &Flow From...", "&Duplicate\tCtrl+D", "Re&name...\tF2", "De&lete\tDel",
      "Move &Up\tCtrl+Up", "Move Do&wn\tCtrl+Down"}},
    "Display program information, version number and copyright",
    "Ready",
    "About tavo",
    {"tavo Version 1.0.0", "Copyright (C) 2026 Vemar"},
    "OK",
    "&Save",
    "Cancel",
    "Open",
    {"tavo Project (*.tavo)", "Calculation Report (*.txt)", "All Files (*)"},
    "Untitled",
    "Printing could not be started.",
    {{"Hot-Water Calculation",
      "Calculate a hot-water system: heat, heating medium, heater area, circulation and fuel"},
     {"Orifice Plate Calculation",
      "Calculate a pressure-reducing orifice plate: its bore or its pressure reduction"},
     {"Design Hourly Hot-Water Demand",
      "Calculate the design hourly hot-water flow and heat from the users, the quota and the "
      "hourly factor"}},
    {"Calculations", "Recent Projects and Reports", "No project or report has been opened yet.",
     "Open Project...", "A project or a report"},
};

// The application as it starts, which installs the translation for the user's locale.
class ShellLanguageTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(app.InitInstance({"tavo"})); }

  void ExpectShell(const ShellTexts& expected) {
    CMainFrame& frame = *app.MainFrame();
    std::vector<std::vector<std::string>> menus;
    for (QAction* popup : frame.menuBar()->actions()) {
      std::vector<std::string> texts{popup->text().toStdString()};
      for (const QString& item : ShownMenuItems(*popup->menu()))
        texts.push_back(item.toStdString());
      menus.push_back(texts);
    }
    EXPECT_EQ(menus, expected.menus);
    // Assistive technology reads each item's name alone: what the menu shows before the TAB.
    for (std::size_t p = 0; p < menus.size(); ++p) {
      QAccessibleInterface* menu =
          QAccessible::queryAccessibleInterface(frame.menuBar()->actions().at(int(p))->menu());
      std::vector<std::string> names;
      std::vector<std::string> shownNames;
      for (int i = 0; i < menu->childCount(); ++i) {
        const auto* item = qobject_cast<const QAction*>(menu->child(i)->object());
        if (item != nullptr && item->isVisible() && !item->isSeparator())
          names.push_back(menu->child(i)->text(QAccessible::Name).toStdString());
      }
      for (std::size_t i = 1; i < menus[p].size(); ++i)
        shownNames.push_back(Label(FromUtf8(menus[p][i].c_str())).remove(u'&').toStdString());
      EXPECT_EQ(names, shownNames);
    }

    EXPECT_EQ(frame.PaneText(ID_SEPARATOR).toStdString(), expected.idle);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QMenu* help = frame.menuBar()->actions().at(3)->menu();
    frame.menuBar()->setActiveAction(help->menuAction());
    QTest::mouseMove(help, help->actionGeometry(frame.CommandAction(ID_APP_ABOUT)).center());
    EXPECT_EQ(frame.PaneText(ID_SEPARATOR).toStdString(), expected.aboutPrompt);
    help->hide();
    EXPECT_EQ(frame.PaneText(ID_SEPARATOR).toStdString(), expected.idle);

    CAboutDlg about(ui);
    ASSERT_TRUE(about.Create());
    EXPECT_EQ(about.dialog()->windowTitle().toStdString(), expected.aboutCaption);
    std::set<std::string> texts;
    for (QLabel* label : about.dialog()->findChildren<QLabel*>()) {
      if (!label->text().isEmpty()) texts.insert(label->text().toStdString());
    }
    EXPECT_EQ(texts, expected.aboutTexts);
    EXPECT_EQ(FindControl<QPushButton>(about, IDOK)->text().toStdString(), expected.aboutOk);
    ExpectToolsAndStartPage(expected);
  }

  void ExpectToolsAndStartPage(const ShellTexts& expected) {
    CMainFrame& frame = *app.MainFrame();
    const std::vector<StartPageEntry*> entries = frame.StartPage()->Entries();
    ASSERT_EQ(entries.size(), 5u) << "the tools, New Project and Open Project";
    const int tools[] = {ID_HOTWATER_CALCULATE, ID_ORIFICE_CALCULATE, ID_DEMAND_CALCULATE};
    for (std::size_t i = 0; i < std::size(tools); ++i) {
      QAction* command = frame.CommandAction(tools[i]);
      const auto& [tooltip, prompt] = expected.tools[i];
      EXPECT_EQ(command->toolTip().toStdString(), tooltip);
      EXPECT_EQ(command->statusTip().toStdString(), prompt);
      // Both buttons show the menu items' "计算"; a screen reader tells them apart by the tool.
      QAccessibleInterface* button =
          QAccessible::queryAccessibleInterface(frame.ToolBar()->widgetForAction(command));
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->text(QAccessible::Name).toStdString(), tooltip);
      EXPECT_EQ(entries[i]->text().toStdString(), tooltip);
      EXPECT_EQ(entries[i]->Description().toStdString(), prompt);
    }
    std::vector<std::string> page;
    for (const QLabel* label : frame.StartPage()->findChildren<QLabel*>()) {
      if (!label->text().isEmpty()) page.push_back(label->text().toStdString());
    }
    page.push_back(entries.back()->text().toStdString());
    page.push_back(entries.back()->Description().toStdString());
    EXPECT_EQ(page, expected.startPage);
  }

  // Qt's own save dialog, as the report's file is chosen.
  void ExpectSaveDialogButtons(const ShellTexts& expected) {
    std::string save;
    std::string cancel;
    WhenModalAppears([&](QWidget* window) {
      auto* buttons = window->findChild<QDialogButtonBox*>();
      ASSERT_NE(buttons, nullptr);
      for (QAbstractButton* button : buttons->buttons()) {
        const QDialogButtonBox::ButtonRole role = buttons->buttonRole(button);
        if (role == QDialogButtonBox::AcceptRole) save = button->text().toStdString();
        if (role == QDialogButtonBox::RejectRole) cancel = button->text().toStdString();
      }
      static_cast<QDialog*>(window)->reject();
    });
    QtUiService qtUi;
    EXPECT_EQ(qtUi.ChooseSaveFile(nullptr, {"txt", "*.txt"}), std::nullopt);
    EXPECT_EQ(save, expected.saveButton);
    EXPECT_EQ(cancel, expected.cancelButton);
  }

  // The open dialog, the empty document's name in the save dialog, and the message of a printer
  // that will not start after the print dialog was accepted.
  void ExpectDocumentTexts(const ShellTexts& expected) {
    std::string caption;
    QStringList filters;
    WhenModalAppears([&](QWidget* window) {
      auto* dialog = qobject_cast<QFileDialog*>(window);
      ASSERT_NE(dialog, nullptr);
      caption = dialog->windowTitle().toStdString();
      filters = dialog->nameFilters();
      dialog->reject();
    });
    QtOpenFileChooser chooser;
    EXPECT_EQ(chooser.ChooseOpenFile(nullptr), std::nullopt);
    EXPECT_EQ(caption, expected.openCaption);
    EXPECT_EQ(filters, expected.openFilters);

    ui.AnswerSaveWithCancel();
    app.MainFrame()->CommandAction(ID_FILE_NEW)->trigger();
    app.MainFrame()->CommandAction(ID_FILE_SAVE_AS)->trigger();
    ASSERT_EQ(ui.SaveRequests().size(), 1u);
    EXPECT_EQ(ui.SaveRequests().front().request.initialName, expected.untitled + ".tavo");
    app.MainFrame()->CommandAction(ID_FILE_CLOSE)->trigger();

    WhenModalAppears([](QWidget* window) {
      auto* dialog = qobject_cast<QPrintDialog*>(window);
      ASSERT_NE(dialog, nullptr);
      dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
      dialog->printer()->setOutputFileName(QDir::temp().filePath("no such folder/x/printed.pdf"));
      // Past the dialog's own check of the file, as a printer that fails only once it starts.
      dialog->done(QDialog::Accepted);
    });
    app.DocTemplate().View()->OnFilePrint();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages().front().text, expected.printNotStarted);
  }

  ScriptedUiService ui;
  NoOpenFile noOpenFile;
  CTavoApp app{ui, noOpenFile};
};

class ChineseShell : public ShellLanguageTest {};

TEST_F(ChineseShell, MenusPromptsAboutBoxAndQtDialogsAreInChinese) {
  ExpectShell(kChinese);
  ExpectSaveDialogButtons(kChinese);
  ExpectDocumentTexts(kChinese);
}

// The project toolbar's buttons show their commands' names without the "(&X)" of the menus:
// Alt with a letter belongs to the menus alone.
TEST_F(ChineseShell, TheProjectToolbarsButtonsHaveNoAccessKeys) {
  app.MainFrame()->CommandAction(ID_FILE_NEW)->trigger();
  const QRegularExpression bracketed(QStringLiteral("\\(.\\)$"));
  int buttons = 0;
  for (QToolButton* button :
       app.DocTemplate().Workspace().View().ToolBar()->findChildren<QToolButton*>()) {
    if (button->defaultAction() == nullptr) continue;
    SCOPED_TRACE(button->text().toStdString());
    ++buttons;
    EXPECT_FALSE(button->text().contains(u'&'));
    EXPECT_FALSE(bracketed.match(button->text()).hasMatch());
    EXPECT_FALSE(button->text().isEmpty());
  }
  EXPECT_GE(buttons, 8);
}

class EnglishShell : public ShellLanguageTest {};

TEST_F(EnglishShell, EveryShellTextStaysAsItIs) {
  ExpectShell(kEnglish);
  ExpectSaveDialogButtons(kEnglish);
  ExpectDocumentTexts(kEnglish);
}

}  // namespace
