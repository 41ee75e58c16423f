#include "core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  // The mangled form still identifies the type if the runtime cannot demangle it.
  if (status != 0 || !demangled) return type.name();
  return demangled.get();
}

std::string ShortName(const std::string& fullName) {
  // Only a "::" outside template brackets separates a scope from the name.
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < fullName.size(); ++i) {
    const char c = fullName[i];
    if (c == '<' || c == '(') {
      ++depth;
    } else if (c == '>' || c == ')') {
      --depth;
    } else if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') {
      start = i + 2;
      ++i;
    }
  }
  return fullName.substr(start);
}
