// Texts by language key in the chosen written language (1 simplified Chinese,
// 2 traditional Chinese), kept in the preference "Language".
#pragma once

#include <string>
#include <string_view>

class LanguageTool {
 public:
  static int kind;
  static const std::string save;

  // Reads the preference into `kind` when the store holds it; otherwise leaves it.
  static void Init();
  // Sets the language and stores it in the preferences at once.
  static void Set(int kind);
  // The text of the key in the current language; an unknown key (or a language
  // without a column) gives the key itself, an empty text stays empty.
  static std::string Get(std::string_view key);
};
