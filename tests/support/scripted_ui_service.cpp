// ScriptedUiService: the user-answer seam for tests, recording every box and answering from a
// script.
#include "tests/support/scripted_ui_service.h"

#include <gtest/gtest.h>

// Stands in for the user in tests. A test queues its answers beforehand, and each question, text
// box or save dialog takes the oldest answer from the queue of its own kind, so order matters
// within a kind but not between kinds. A box that finds its queue empty fails the test and returns
// nothing, as a cancel would. The destructor checks the opposite case: answers still queued fail
// the test too, so a script must match exactly what was asked.
ScriptedUiService::~ScriptedUiService() {
  EXPECT_TRUE(m_saveAnswers.empty())
      << m_saveAnswers.size() << " scripted save-dialog answer(s) were never asked for";
  EXPECT_TRUE(m_choiceAnswers.empty())
      << m_choiceAnswers.size() << " scripted question answer(s) were never asked for";
  EXPECT_TRUE(m_textAnswers.empty())
      << m_textAnswers.size() << " scripted text answer(s) were never asked for";
}

void ScriptedUiService::AnswerChoiceWith(std::optional<int> index) {
  m_choiceAnswers.push_back(index);
}

void ScriptedUiService::AnswerTextWith(std::optional<std::string> text) {
  m_textAnswers.push_back(std::move(text));
}

std::optional<int> ScriptedUiService::AskChoice(CWnd*, const std::string& text, const std::string&,
                                                const std::vector<std::string>& buttons) {
  // Recorded before the queue is looked at, so an unscripted question also appears in the record.
  m_questions.push_back({text, buttons});
  if (m_choiceAnswers.empty()) {
    ADD_FAILURE() << "a question was asked that the test did not script: " << text;
    return std::nullopt;
  }
  // An empty optional is a valid script entry, the question dismissed without a choice, and it
  // does not fail the test. The index is returned as scripted, without being compared with the
  // buttons.
  const std::optional<int> answer = m_choiceAnswers.front();
  m_choiceAnswers.pop_front();
  return answer;
}

std::optional<std::string> ScriptedUiService::EnterText(CWnd*, const std::string& prompt,
                                                        const std::string&, const std::string&) {
  if (m_textAnswers.empty()) {
    ADD_FAILURE() << "a text box was shown that the test did not script: " << prompt;
    return std::nullopt;
  }
  // The answer is taken out before pop_front, which destroys the element that front refers to.
  // Text boxes leave no entry in the records; only the failure above names the prompt.
  std::optional<std::string> answer = std::move(m_textAnswers.front());
  m_textAnswers.pop_front();
  return answer;
}

void ScriptedUiService::AnswerSaveWith(std::string path) {
  m_saveAnswers.emplace_back(std::move(path));
}

// Queues an empty entry, which differs from an empty queue: the dialog is cancelled as planned and
// no failure is added.
void ScriptedUiService::AnswerSaveWithCancel() { m_saveAnswers.emplace_back(std::nullopt); }

// Gives copies of the texts in the order the prompts came, without their owners.
std::vector<std::string> ScriptedUiService::PromptTexts() const {
  std::vector<std::string> texts;
  for (const Prompt& prompt : m_prompts) texts.push_back(prompt.text);
  return texts;
}

// Forgets what was shown so far but keeps the queued answers, so a test can clear between two
// steps without losing its script.
void ScriptedUiService::ClearRecords() {
  m_messages.clear();
  m_notices.clear();
  m_prompts.clear();
  m_saveRequests.clear();
  m_questions.clear();
}

void ScriptedUiService::MessageBox(CWnd* owner, const std::string& text, const std::string& caption,
                                   unsigned style) {
  m_messages.push_back({owner, text, caption, style});
}

void ScriptedUiService::Notice(CWnd* owner, const std::string& text, const std::string& caption) {
  // Kept apart from the message boxes, so a test can tell the two; a notice has no style, hence
  // the 0.
  m_notices.push_back({owner, text, caption, 0});
}

void ScriptedUiService::FieldPrompt(CWnd* owner, const std::string& text) {
  m_prompts.push_back({owner, text});
}

std::optional<std::string> ScriptedUiService::ChooseSaveFile(CWnd* owner,
                                                             const SaveFileRequest& request) {
  // The whole request is kept, so a test can check what the dialog was asked to offer, even when
  // no answer was scripted.
  m_saveRequests.push_back({owner, request});
  if (m_saveAnswers.empty()) {
    ADD_FAILURE() << "a save dialog was shown that the test did not script (initial name \""
                  << request.initialName << "\"); it is cancelled";
    return std::nullopt;
  }
  std::optional<std::string> answer = std::move(m_saveAnswers.front());
  m_saveAnswers.pop_front();
  return answer;
}
