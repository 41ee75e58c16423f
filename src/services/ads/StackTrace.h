#pragma once
// The current call stack as text, one frame a line, for error logs.

#include <string>

std::string CurrentStackTrace();
