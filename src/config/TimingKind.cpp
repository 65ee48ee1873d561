/*
 * Reads a kind of timed offer; texts missing from the row become empty and day counts 0.
 */
#include "config/TimingKind.h"

#include "config/RowRead.h"

using namespace conf_read;

TimingKind::TimingKind(const JsonObject* t) : KindObject(t) {
  show_desc = Str(t, "show_desc");
  show_oprt = Str(t, "show_oprt");
  show_day = Int(t, "show_day");
  span_day = Int(t, "span_day");
  end_desc = Str(t, "end_desc");
}
