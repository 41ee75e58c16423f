#pragma once
// Readable C++ type names for log lines and error messages: the demangled
// name of a type with its namespaces ("full") or without them ("short").

#include <string>
#include <typeinfo>

// "AILogic::Ball", "std::vector<int, std::allocator<int> >"
std::string DemangledName(const std::type_info& type);
// The name without the namespaces and enclosing classes in front of it;
// template arguments are kept whole ("ns::Box<ns::Item>" gives "Box<ns::Item>").
std::string ShortName(const std::string& fullName);

template <class T>
std::string FullTypeName() {
  return DemangledName(typeid(T));
}

template <class T>
std::string ShortTypeName() {
  return ShortName(DemangledName(typeid(T)));
}
