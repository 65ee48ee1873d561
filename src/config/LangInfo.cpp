/*
 * Loads the text table rows; language and screen texts are copied by name, while unit words are
 * gathered from numbered members into a map.
 */
#include "config/LangInfo.h"

#include <string>

#include "config/RowRead.h"

using namespace conf_read;

LangInfo::LangInfo(const JsonObject* t) {
  key = Str(t, "key");
  schinese = Str(t, "schinese");
  tchinese = Str(t, "tchinese");
}

FormInfo::FormInfo(const JsonObject* t) {
  key = Str(t, "key");
  title = Str(t, "title");
  content = Str(t, "content");
  first = Str(t, "first");
  second = Str(t, "second");
  third = Str(t, "third");
  fourth = Str(t, "fourth");
  fifth = Str(t, "fifth");
  sound = Str(t, "sound");
  close = Int(t, "close");
}

AcsiiInfo::AcsiiInfo(const JsonObject* t) {
  ascii = Int(t, "ascii");
  for (int n = 1; n <= 4; ++n) {
    const JsonValue* unit = t ? t->Find("unit" + std::to_string(n)) : nullptr;
    // A gap ends the list: with "unit1", "unit2" and "unit4" present, only 1 and 2 are stored.
    if (!unit) break;
    units.Set(n, unit->Text());
  }
}
