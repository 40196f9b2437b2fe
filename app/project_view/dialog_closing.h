// DialogClosing: the one rule for closing a tool's dialog in a project, for adding and editing
// alike.
#pragma once

#include <functional>
#include <optional>

#include "project/project.h"

class CDialog;
class UiService;

// 退出 keeps what the dialog holds. Escape or the close box, when the inputs differ from those
// the dialog opened with, asks 保留 / 放弃 / 取消 (取消: back to the dialog); unchanged, the
// dialog closes with nothing kept.
class DialogClosing {
public:
  explicit DialogClosing(UiService& ui) : m_ui(ui) {}

  // Runs dialog modally; holds gives the inputs it holds, opened those it opens on (nothing:
  // those it holds once open). The inputs to keep, or nothing.
  std::optional<ToolInputs> Run(CDialog& dialog, const std::function<ToolInputs()>& holds,
                                std::optional<ToolInputs> opened = std::nullopt);

private:
  UiService& m_ui;
};
