// The desktop's two-button dialog: a panel over the whole "Canvas" (or a root of its
// own when there is none) with the message and two buttons. A press closes the panel
// and answers the dialog object by name with the button's index: "0" left, "1" right.
#pragma once

#include "channel/Dialog/DialogNative.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace chnl {

class PanelDialogBridge : public DialogBridge {
 public:
  static constexpr const char* kPanelName = "DialogPanel";

  // A panel still open is closed first: its dialog has been replaced.
  void ShowDialog(const std::string& message, const std::string& leftButton, const std::string& rightButton) override;

 private:
  engine::Ref<engine::Object> panel_;
};

}  // namespace chnl
