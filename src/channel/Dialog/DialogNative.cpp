#include "channel/Dialog/DialogNative.h"

#include "channel/Base/MainQueue.h"
#include "channel/Dialog/DialogController.h"
#include "channel/Dialog/DialogPanel.h"

namespace chnl {
namespace {

std::unique_ptr<DialogBridge>& Slot() {
  static std::unique_ptr<DialogBridge> bridge = std::make_unique<PanelDialogBridge>();
  return bridge;
}

}  // namespace

void DialogNative::ShowDialog(const std::string& message, const std::string& leftButton,
                              const std::string& rightButton) {
  Current().ShowDialog(message, leftButton, rightButton);
}

DialogBridge& DialogNative::Current() { return *Slot(); }

void DialogNative::Install(std::unique_ptr<DialogBridge> bridge) {
  Slot() = bridge ? std::move(bridge) : std::make_unique<PanelDialogBridge>();
}

void SimDialogBridge::ShowDialog(const std::string& message, const std::string& leftButton,
                                 const std::string& rightButton) {
  shown.push_back({message, leftButton, rightButton});
  if (!answer) return;
  std::string index = *answer;
  MainQueue::Post([index] {
    DialogController::SendToObject(DialogController::kDialogObject, "OnDialogPopUpCallBack", index);
  });
}

}  // namespace chnl
