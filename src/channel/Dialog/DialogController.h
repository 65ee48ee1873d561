// The two-button dialog and the rate-us answer. A dialog is a scene object with this
// component ("IOSDialogPopUp", "IOSRateUsPopUp"); the native side answers it by the
// object's name with the pressed button's index as text. At most one dialog is alive:
// a new one closes the old, whose callback then never runs, and a dialog closes itself
// once it has its answer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace chnl {

class DialogController : public engine::Component {
 public:
  using OnPopupComplete = std::function<void(std::int32_t code)>;

  static constexpr const char* kRateObject = "IOSRateUsPopUp";
  static constexpr const char* kDialogObject = "IOSDialogPopUp";
  static constexpr const char* kDefaultStoreHost = "https://apps.apple.com";

  // The dialog that is alive (empty when none).
  inline static engine::Ref<DialogController> currentDialogController;

  // The app id of the review page.
  std::string appleId;
  OnPopupComplete onPopupComplete;

  // Replaces the open dialog with one waiting for a rate answer; shows nothing itself.
  // Null when there is no engine to make the object in.
  static DialogController* ShowPingLun(const std::string& appId, OnPopupComplete done);
  // Replaces the open dialog with a new one and asks the native side to show it.
  static DialogController* ShowDialog(const std::string& message, const std::string& leftButton,
                                      const std::string& rightButton, OnPopupComplete done);

  // "0" or "2": opens the review page, then reports 0; "3": reports 0; anything else,
  // unreadable text included, reports nothing. The dialog closes in every case.
  void OnRatePopUpCallBack(const std::string& index);
  // "1" reports 1; anything else reports nothing. The dialog closes in every case.
  void OnDialogPopUpCallBack(const std::string& index);

  // How the native side reaches a dialog: calls `method` (one of the two answers above)
  // on the dialog object named object_name. Objects already closing are passed over,
  // so a late answer never reaches a replaced dialog. False (and a warning) when no
  // dialog or no such method.
  static bool SendToObject(std::string_view object_name, std::string_view method, const std::string& text);

  // Host of the app store's web pages (a product setting); "" restores the default.
  static const std::string& StoreHost();
  static void SetStoreHost(std::string host);
  // The store's review page for the app, in its Chinese storefront.
  static std::string ReviewUrl(const std::string& app_id);

  // The index as a 16-bit integer (blanks around it and a sign allowed); none when the
  // text is not one.
  static std::optional<std::int16_t> ReadIndex(std::string_view text);

 protected:
  void OnDestroy() override;

 private:
  static DialogController* Open(const char* object_name, OnPopupComplete done);
  // False when the dialog already answered or was replaced (logged).
  bool TakeAnswer(std::string_view method);
  void Report(std::int32_t code);
  void Close();

  bool answered_ = false;
};

}  // namespace chnl
