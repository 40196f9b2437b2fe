// QtOpenFileChooser: File Open's file dialog.
#pragma once

#include "app/system/open_file_chooser.h"

class QtOpenFileChooser : public OpenFileChooser {
public:
  std::optional<QString> ChooseOpenFile(QWidget* owner) override;
};
