// QtOpenFileChooser: File Open's file dialog.
#pragma once

#include "app/system/open_file_chooser.h"

// Starts in the user's documents the first time and in the folder of the file last chosen
// after that, never in the process's working folder.
class QtOpenFileChooser : public OpenFileChooser {
public:
  std::optional<QString> ChooseOpenFile(QWidget* owner) override;

private:
  QString m_folder;  // of the file last chosen; empty before the first
};
