#pragma once
// The shortest decimal text that reads back as the same number, in the form
// std::to_chars gives it: ShortestText picks the fixed form ("0.1", "250")
// or the scientific one ("1e-05", "1.5e+20"), whichever is shorter (fixed
// on a tie); ShortestFixedText always writes the fixed form. Independent of
// the locale.
//
// Where the standard library formats floating-point numbers itself, these
// are std::to_chars; elsewhere (the browser build's library has no
// floating-point to_chars) the portable routine below gives the same text.

#include <string>

namespace engine {

std::string ShortestText(float value);
std::string ShortestText(double value);
std::string ShortestFixedText(float value);

// The portable routine itself, whatever the library offers (for its tests).
namespace portable {
std::string ShortestText(float value);
std::string ShortestText(double value);
std::string ShortestFixedText(float value);
}  // namespace portable

}  // namespace engine
