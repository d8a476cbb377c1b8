#pragma once

#include <string>
#include <string_view>

namespace quorvin::utf8 {

/// The code point that starts at pos, and pos moved past it. A byte that does not start a
/// well-formed sequence (a stray continuation byte, a sequence cut short, an overlong or
/// surrogate form) is read as the Latin-1 character of that byte, one byte on.
char32_t next(std::string_view text, std::size_t& pos);
/// The UTF-8 bytes of a code point; nothing for a value beyond U+10FFFF or a surrogate.
std::string encode(char32_t c);
/// Whether the whole text is well-formed UTF-8.
bool isValid(std::string_view text);
/// The text as UTF-8: itself when it is well-formed UTF-8, else read as Latin-1 (every byte
/// one character), so that a line of an older file is never dropped.
std::string fromUtf8OrLatin1(std::string_view text);
/// The code points of a text, read as next() reads them.
std::u32string decode(std::string_view text);

}  // namespace quorvin::utf8
