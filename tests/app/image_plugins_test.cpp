// Start-up reads its images without any image-format plugin: the window icon, the toolbar strip,
// the toolbar's extension button and the About box's icon all come through the PNG reader.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QToolBar>
#include <QToolButton>
#include <optional>

#include "app/shell/about_dlg.h"
#include "app/shell/main_frame.h"
#include "app/shell/tavo_app.h"
#include "app/system/open_file_chooser.h"
#include "tests/support/scripted_ui_service.h"

namespace {

class NoOpenChooser : public OpenFileChooser {
public:
  std::optional<QString> ChooseOpenFile(QWidget*) override { return std::nullopt; }
};

// The image-format plugins this process has loaded, as the kernel maps them.
QStringList LoadedImagePlugins() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("<no /proc/self/maps>")};
  QStringList plugins;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    if (line.contains("/imageformats/")) plugins << QString::fromUtf8(line.mid(line.indexOf('/')));
  }
  plugins.removeDuplicates();
  return plugins;
}

TEST(ImagePluginsTest, StartUpAndTheAboutBoxLoadNone) {
  ScriptedUiService ui;
  NoOpenChooser chooser;
  CTavoApp app(ui, chooser);
  ASSERT_TRUE(app.InitInstance({"tavo"}));
  CMainFrame* frame = app.MainFrame();
  frame->grab();
  auto* extension = frame->ToolBar()->findChild<QToolButton*>("qt_toolbar_ext_button");
  ASSERT_NE(extension, nullptr);
  EXPECT_FALSE(extension->icon().availableSizes().isEmpty());
  EXPECT_FALSE(frame->windowIcon().availableSizes().isEmpty());
  CAboutDlg about(ui);
  ASSERT_TRUE(about.Create());
  about.dialog()->grab();
  EXPECT_EQ(LoadedImagePlugins(), QStringList());
  frame->close();
}

}  // namespace
