// NoUi: a UiService for the benchmarks, which show nothing and answer nothing.
#pragma once

#include <optional>
#include <string>

#include "platform/gui/ui_service.h"

class NoUi : public UiService {
public:
  void ShowMessage(CWnd*, const std::string&, const std::string&, unsigned) override {}
  void ShowFieldPrompt(CWnd*, const std::string&) override {}
  std::optional<std::string> ShowSaveFile(CWnd*, const SaveFileRequest&) override { return {}; }
};
