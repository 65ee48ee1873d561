// The result code of a player's operation on the model. A refused operation changes
// nothing; the caller shows the text of the language key "ErrorDesc" followed by the
// code (DescribeTool::GetErrorDesc).
#pragma once

enum class ErrorType : int {
  Success = 0,
  NoMoney = 3,     // not enough money
  NoPower = 4,     // not enough action power
  Limit = 5,       // a limit is reached
  NoOpponent = 6,  // no opponent chosen
};
