// A column's few last texts, looked up by the bits of their values.
#include "cli/float_text_memo.h"

#include <bit>

#include "platform/core/field_text.h"

// Formats a float at the end of a line, or copies its text from a ring of recent ones; a miss
// formats in place first, then stores the new tail.
void FloatTextMemo::Append(std::string& line, float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (std::size_t k = 0; k < m_count; ++k) {
    const Entry& entry = m_entries[k];
    if (entry.bits == bits) {
      line.append(entry.text.data(), entry.size);
      return;
    }
  }
  const std::size_t start = line.size();
  AppendFieldFloat(line, value);
  Remember(value, std::string_view(line).substr(start));
}

void FloatTextMemo::Remember(float value, std::string_view text) {
  if (text.size() > kLongest) return;
  Entry& entry = m_entries[m_next];
  entry.bits = std::bit_cast<std::uint32_t>(value);
  entry.size = static_cast<std::uint8_t>(text.size());
  text.copy(entry.text.data(), text.size());
  // After slot 7 comes slot 0, so the ninth stored text overwrites the first.
  m_next = (m_next + 1) % kEntries;
  if (m_count < kEntries) ++m_count;
}
