/*
 * Reads name parts, person kinds and person levels from JSON. The kinds and levels let their base
 * constructor take the number and name before adding their own members, while FigureName reads
 * everything itself.
 */
#include "config/FigureKind.h"

#include "config/RowRead.h"

using namespace conf_read;

FigureName::FigureName(const JsonObject* t) {
  kind = Int(t, "kind");
  index = Int(t, "index");
  sex = Int(t, "sex");
  name = Str(t, "name");
}

FigureKind::FigureKind(const JsonObject* t) : KindObject(t) {
  cnt_ratio = Float(t, "cnt_ratio");
  std_ratio1 = Float(t, "std_ratio1");
  std_ratio2 = Float(t, "std_ratio2");
  std_ratio3 = Float(t, "std_ratio3");
  start_age = Int(t, "start_age");
  over_age = Int(t, "over_age");
  peak_age = Int(t, "peak_age");
  Fill(t, "init_age", init_age);
}

FigureLevel::FigureLevel(const JsonObject* t) : LevelObject(t) {
  dw_impact = Int(t, "dw_impact");
  up_impact = Int(t, "up_impact");
}
