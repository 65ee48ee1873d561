// The native side of the two-button dialog. The platform shows the dialog and later
// answers by calling OnDialogPopUpCallBack on the dialog object by its name, with the
// pressed button's index as text (DialogController::SendToObject). On the desktop the
// dialog is a panel of the UI tree (DialogPanel.h); tests put in SimDialogBridge.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace chnl {

class DialogBridge {
 public:
  virtual ~DialogBridge() = default;
  virtual void ShowDialog(const std::string& message, const std::string& leftButton,
                          const std::string& rightButton) = 0;
};

class DialogNative {
 public:
  static void ShowDialog(const std::string& message, const std::string& leftButton, const std::string& rightButton);
  // No platform here has a native rate dialog to show.
  static void ShowRateUsPopUP(const std::string& title, const std::string& message, const std::string& rate,
                              const std::string& remind, const std::string& declined) {
    (void)title;
    (void)message;
    (void)rate;
    (void)remind;
    (void)declined;
  }

  static DialogBridge& Current();
  // null puts the desktop panel back.
  static void Install(std::unique_ptr<DialogBridge> bridge);
};

// Records what was asked; with `answer` set it answers the dialog object by name from
// the main queue, so the answer arrives in a later frame as the platform's would.
class SimDialogBridge : public DialogBridge {
 public:
  struct Request {
    std::string message, left, right;
    friend bool operator==(const Request&, const Request&) = default;
  };
  void ShowDialog(const std::string& message, const std::string& leftButton, const std::string& rightButton) override;

  std::vector<Request> shown;
  std::optional<std::string> answer;
};

}  // namespace chnl
