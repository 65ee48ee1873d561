/*
 * Copies ground rows member by member; FieldItem gets its id, name and desc from the base, while
 * FieldMain and FieldState have no base and read their own number and name.
 */
#include "config/FieldItem.h"

#include "config/RowRead.h"

using namespace conf_read;

FieldItem::FieldItem(const JsonObject* t) : ItemObject(t) {
  load = Int(t, "load");
  omain = Int(t, "omain");
  owner = Int(t, "owner");
  status = Int(t, "status");
  ceiling = Int(t, "ceiling");
  soilhot = Int(t, "soilhot");
  capacity = Int(t, "capacity");
}

FieldMain::FieldMain(const JsonObject* t) {
  main = Int(t, "main");
  name = Str(t, "name");
}

FieldState::FieldState(const JsonObject* t) {
  state = Int(t, "state");
  name = Str(t, "name");
}
