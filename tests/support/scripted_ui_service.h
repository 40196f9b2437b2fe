// ScriptedUiService: the user-answer seam for tests, recording every box and answering from a
// script.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/ui_service.h"

// Message boxes and field prompts have only OK, so they are recorded and answered at once. Save
// dialogs, questions and text boxes are answered from queues of their own; a save dialog that
// nobody scripted fails the running test (and is cancelled), and so does a scripted answer never
// asked for.
class ScriptedUiService : public UiService {
public:
  struct Message {
    CWnd* owner;
    std::string text;
    std::string caption;  // as passed: empty means the application title
    unsigned style;
  };
  struct Prompt {
    CWnd* owner;
    std::string text;
  };
  struct Question {
    std::string text;
    std::vector<std::string> buttons;
  };
  struct SaveRequest {
    CWnd* owner;
    SaveFileRequest request;
  };

  ScriptedUiService() = default;
  ~ScriptedUiService() override;
  ScriptedUiService(const ScriptedUiService&) = delete;
  ScriptedUiService& operator=(const ScriptedUiService&) = delete;

  void AnswerSaveWith(std::string path);
  void AnswerSaveWithCancel();
  // The next question is answered by its button `index`, or closed without one (nothing).
  void AnswerChoiceWith(std::optional<int> index);
  // The next text box is answered with text, or cancelled (nothing).
  void AnswerTextWith(std::optional<std::string> text);

  const std::vector<Message>& Messages() const { return m_messages; }
  // The non-modal notices, recorded as message boxes are.
  const std::vector<Message>& Notices() const { return m_notices; }
  const std::vector<Prompt>& Prompts() const { return m_prompts; }
  const std::vector<SaveRequest>& SaveRequests() const { return m_saveRequests; }
  const std::vector<Question>& Questions() const { return m_questions; }
  // The prompt texts alone, for comparing with one expectation.
  std::vector<std::string> PromptTexts() const;
  // Forgets what was recorded so far (not the scripted answers).
  void ClearRecords();

  void MessageBox(CWnd* owner, const std::string& text, const std::string& caption,
                  unsigned style) override;
  void FieldPrompt(CWnd* owner, const std::string& text) override;
  void Notice(CWnd* owner, const std::string& text, const std::string& caption) override;
  std::optional<int> AskChoice(CWnd* owner, const std::string& text, const std::string& caption,
                               const std::vector<std::string>& buttons) override;
  std::optional<std::string> EnterText(CWnd* owner, const std::string& prompt,
                                       const std::string& caption,
                                       const std::string& text) override;
  std::optional<std::string> ChooseSaveFile(CWnd* owner, const SaveFileRequest& request) override;

private:
  std::deque<std::optional<int>> m_choiceAnswers;
  std::deque<std::optional<std::string>> m_textAnswers;
  std::vector<Question> m_questions;
  std::deque<std::optional<std::string>> m_saveAnswers;
  std::vector<Message> m_messages;
  std::vector<Message> m_notices;
  std::vector<Prompt> m_prompts;
  std::vector<SaveRequest> m_saveRequests;
};
