#include "engine/base/ShortestNumber.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <version>

namespace engine {
namespace portable {
namespace {

// The digits (no trailing zeros) and decimal exponent of the shortest
// decimal that reads back as `value`: value ≈ 0.d1d2d3... × 10^(exponent+1).
// "%.*e" rounds correctly, so the first precision that reads back is the
// shortest text, and the nearest one of that length, as to_chars picks it.
template <typename T>
void ShortestDigits(T value, std::string& digits, int& exponent) {
  char text[64];
  for (int precision = 1; precision <= std::numeric_limits<T>::max_digits10; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
    const T back = static_cast<T>(sizeof(T) == sizeof(float) ? std::strtof(text, nullptr) : std::strtod(text, nullptr));
    if (back == value) break;
  }
  // text: "d.ddde±XX" (no sign: the value is positive here).
  const std::string written(text);
  const std::size_t e = written.find('e');
  digits.clear();
  for (std::size_t i = 0; i < e; ++i)
    if (written[i] != '.') digits += written[i];
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  exponent = std::atoi(written.c_str() + e + 1);
}

// A whole number whose shortest digits stop before the units is written
// with its exact digits ("2649079296", not "2649079300"), as to_chars does.
std::string FixedForm(double magnitude, const std::string& digits, int exponent) {
  const int length = static_cast<int>(digits.size());
  if (exponent < 0) return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  if (length <= exponent + 1) {
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", magnitude);
    return whole;
  }
  return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
         digits.substr(static_cast<std::size_t>(exponent + 1));
}

std::string ScientificForm(const std::string& digits, int exponent) {
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  const int magnitude = exponent < 0 ? -exponent : exponent;
  text += exponent < 0 ? "e-" : "e+";
  if (magnitude < 10) text += '0';
  return text + std::to_string(magnitude);
}

// What to_chars writes for the numbers that have no digits to search.
bool Special(double value, std::string& text) {
  if (std::isnan(value)) {
    text = std::signbit(value) ? "-nan" : "nan";
  } else if (std::isinf(value)) {
    text = value < 0 ? "-inf" : "inf";
  } else if (value == 0) {
    text = std::signbit(value) ? "-0" : "0";
  } else {
    return false;
  }
  return true;
}

template <typename T>
std::string Shortest(T value, bool fixedOnly) {
  std::string text;
  if (Special(static_cast<double>(value), text)) return text;
  const std::string sign = value < 0 ? "-" : "";
  std::string digits;
  int exponent = 0;
  ShortestDigits(std::fabs(value), digits, exponent);
  const std::string fixed = FixedForm(std::fabs(static_cast<double>(value)), digits, exponent);
  if (fixedOnly) return sign + fixed;
  const std::string scientific = ScientificForm(digits, exponent);
  return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

}  // namespace

std::string ShortestText(float value) { return Shortest(value, false); }
std::string ShortestText(double value) { return Shortest(value, false); }
std::string ShortestFixedText(float value) { return Shortest(value, true); }

}  // namespace portable

#if defined(__cpp_lib_to_chars)

namespace {

template <typename T, typename... Format>
std::string Standard(T value, Format... format) {
  char text[64];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value, format...);
  return error == std::errc() ? std::string(text, end) : std::string();
}

}  // namespace

std::string ShortestText(float value) { return Standard(value); }
std::string ShortestText(double value) { return Standard(value); }
std::string ShortestFixedText(float value) {
  // Fixed text of a large float can pass 64 characters; the portable routine has no limit.
  const std::string text = Standard(value, std::chars_format::fixed);
  return text.empty() ? portable::ShortestFixedText(value) : text;
}

#else

std::string ShortestText(float value) { return portable::ShortestText(value); }
std::string ShortestText(double value) { return portable::ShortestText(value); }
std::string ShortestFixedText(float value) { return portable::ShortestFixedText(value); }

#endif

}  // namespace engine
