#pragma once

#include <string>
#include <string_view>

namespace stukniecia {

// Linux names are bytes, not text: a name that is not UTF-8 is as good a
// name as any, and writing to a look-alike of it would overwrite a file the
// user never named. Qt holds text as UTF-16 and turns such bytes into
// U+FFFD, so names that pass through a QString carry each byte that is not
// part of valid UTF-8 as the lone surrogate U+DC80 + (byte − 0x80), the
// "surrogate escape" Python uses for the same end. Valid UTF-8 never
// encodes a surrogate, so the way back is exact.

// The name's bytes as text, each byte outside valid UTF-8 escaped.
std::u16string nameAsText(std::string_view bytes);

// The bytes `text` stands for: its escaped bytes as they were, the rest as
// UTF-8 (an unpaired surrogate that is no escape as U+FFFD).
std::string nameAsBytes(std::u16string_view text);

// The name for a message: its UTF-8 characters as they are, every byte that
// is not UTF-8 and every control character written as \xHH (a newline as
// \n, a tab as \t), so that the user reads the name that was used, whatever
// the terminal makes of the bytes.
std::string shownName(std::string_view bytes);

} // namespace stukniecia
