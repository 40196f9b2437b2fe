// The mark of a shell text that Qt's translation tools collect into the shell's translations.
#pragma once

// Stands where QT_TRANSLATE_NOOP would: the text itself is unchanged, and the context names the
// group of translations it belongs to. The shell's texts are all in the context "Shell".
#define TAVO_TRANSLATE_NOOP(context, text) text
