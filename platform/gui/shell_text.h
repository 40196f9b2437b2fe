// The texts of res/ in the user's language: what the installed translation makes of them.
#pragma once

#include <QString>
#include <string_view>

// The translation context of every text marked in res/.
inline constexpr char kShellContext[] = "Shell";

// A text from res/ as the installed translation has it; the text itself without one.
QString ShellText(std::string_view source);

// The string-table entry with this id, as ShellText gives it.
QString ShellResString(int id);
