#pragma once
// Reading typed fields out of outside JSON (the save file, the catalogue)
// without trusting it: a field of the wrong type keeps the value it had,
// and the reader collects one readable line per problem.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

class JsonFields {
 public:
  explicit JsonFields(std::vector<std::string>& problems) : problems_(problems) {}

  // Each Read leaves `out` as it is when the key is missing, and also (with
  // a problem noted) when the value has the wrong type. A whole number
  // beyond the int range is brought to the nearest limit (noted too).
  // `where` names the object in messages ("userData", "strikers[3]").
  void Read(const nlohmann::json& object, const char* key, const std::string& where, int& out);
  void Read(const nlohmann::json& object, const char* key, const std::string& where, bool& out);
  void Read(const nlohmann::json& object, const char* key, const std::string& where, std::string& out);
  void Read(const nlohmann::json& object, const char* key, const std::string& where, std::vector<int>& out);

  // The object under `key`, or null when missing or not an object (noted).
  const nlohmann::json* Object(const nlohmann::json& object, const char* key, const std::string& where);
  // The array under `key`, or null when missing or not an array (noted).
  const nlohmann::json* Array(const nlohmann::json& object, const char* key, const std::string& where);

  void Note(const std::string& problem) { problems_.push_back(problem); }

  // A whole number that fits an int; integral floats (3.0) count.
  static bool ToInt(const nlohmann::json& value, int& out);
  // The value as a short text for a message: its JSON form, cut after a
  // few dozen bytes (never inside a character) with "…".
  static std::string Excerpt(const nlohmann::json& value);

 private:
  void WrongType(const std::string& where, const char* key, const char* expected, const nlohmann::json& value);
  std::vector<std::string>& problems_;
};
