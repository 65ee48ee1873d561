/*
 * Fills the two row types from their JSON tables through the shared conf_read helpers.
 */
#include "config/AssistTip.h"

#include "config/RowRead.h"

using namespace conf_read;

AssistTip::AssistTip(const JsonObject* t) {
  q = Str(t, "q");
  a = Str(t, "a");
}

AssistTalk::AssistTalk(const JsonObject* t) {
  cntry = Int(t, "cntry");
  index = Int(t, "index");
  talk = Str(t, "talk");
}
