// ScriptedOpenChooser: File Open answered by the test, from a queue.
#pragma once

#include <QString>
#include <deque>
#include <optional>

#include "app/system/open_file_chooser.h"

// An empty queue or nullopt answers Cancel.
class ScriptedOpenChooser : public OpenFileChooser {
public:
  std::optional<QString> ChooseOpenFile(QWidget*) override {
    ++asked;
    std::optional<QString> answer;
    if (!answers.empty()) {
      answer.swap(answers.front());
      answers.pop_front();
    }
    return answer;
  }
  std::deque<std::optional<QString>> answers;
  int asked = 0;
};
