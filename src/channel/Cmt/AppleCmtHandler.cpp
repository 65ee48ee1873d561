/*
 * Copies the "key" text into two fields, of which only rating_key tells a missing key from an
 * empty one, and reports at once.
 */
#include "channel/Cmt/AppleCmtHandler.h"

namespace chnl {

void AppleCmtHandler::Init(const JsonValue& settings) {
  const JsonValue* value = settings.Find("key");
  if (value && value->IsText()) {
    rating_key = value->AsText();
    key = value->AsText();
  } else {
    rating_key.reset();
    key.clear();
  }
  Back();
}

}  // namespace chnl
