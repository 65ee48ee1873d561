/*
 * Shows one dialog at a time and passes the player's answer to a callback. Open makes a named
 * object with a controller that holds the callback. The answer comes back as text through
 * SendToObject, which finds the controller by object name and calls the named method. That method
 * accepts a single answer, reports a code for certain buttons and closes the object.
 */
#include "channel/Dialog/DialogController.h"

#include <limits>

#include "channel/Base/LogTool.h"
#include "channel/Dialog/DialogNative.h"
#include "channel/Plat/PlatGeneric.h"
#include "engine/Engine.h"
#include "engine/Object.h"

namespace chnl {
namespace {

std::string& StoreHostSetting() {
  static std::string host = DialogController::kDefaultStoreHost;
  return host;
}

// Depth first, as the platform's lookup by name goes; a subtree that is closing holds
// no dialog that may still answer.
DialogController* FindDialog(engine::Object* node, std::string_view name) {
  // An object with the right name but no controller does not end the search; its children are
  // still visited.
  if (!node || node->DestroyRequested()) return nullptr;
  if (node->name() == name) {
    if (auto* dialog = node->GetComponent<DialogController>()) return dialog;
  }
  for (std::size_t i = 0; i < node->ChildCount(); ++i) {
    if (auto* found = FindDialog(node->GetChild(i), name)) return found;
  }
  return nullptr;
}

}  // namespace

DialogController* DialogController::Open(const char* object_name, OnPopupComplete done) {
  // Without an engine the callback is dropped and never runs.
  if (!engine::Engine::Current()) {
    LogTool::Error("no engine to open the dialog {0} in", object_name);
    return nullptr;
  }
  if (auto* old = currentDialogController.Get()) {
    // Marked as answered before it is destroyed, so a late answer to the old dialog is ignored and
    // its callback does not run.
    old->answered_ = true;
    if (old->object()) old->object()->Destroy();
  }
  engine::Object* obj = engine::Object::Create(object_name);
  auto* dialog = obj->AddComponent<DialogController>();
  dialog->onPopupComplete = std::move(done);
  currentDialogController = dialog;
  return dialog;
}

DialogController* DialogController::ShowPingLun(const std::string& appId, OnPopupComplete done) {
  DialogController* dialog = Open(kRateObject, std::move(done));
  // Kept for the answer, when the review address is built from it.
  if (dialog) dialog->appleId = appId;
  return dialog;
}

DialogController* DialogController::ShowDialog(const std::string& message, const std::string& leftButton,
                                               const std::string& rightButton, OnPopupComplete done) {
  LogTool::Error("~~~~~~~~~~~~BBB");
  DialogController* dialog = Open(kDialogObject, std::move(done));
  // The controller exists before the native dialog appears, so even an immediate answer finds its
  // target.
  if (dialog) DialogNative::ShowDialog(message, leftButton, rightButton);
  return dialog;
}

// Lets one answer through: the first call sets answered_, and later calls, or calls on a closing
// object, return false.
bool DialogController::TakeAnswer(std::string_view method) {
  if (answered_ || !object() || object()->DestroyRequested()) {
    LogTool::Warn("{0} ignored: the dialog is already closed", method);
    return false;
  }
  answered_ = true;
  return true;
}

void DialogController::OnRatePopUpCallBack(const std::string& index) {
  if (!TakeAnswer("OnRatePopUpCallBack")) return;
  LogTool::Error("~~~~~~~~~~~~ccc:" + index);
  std::optional<std::int16_t> button = ReadIndex(index);
  // Buttons 0 and 2 open the review page and report 0, while 3 only reports 0. An unreadable index
  // is an empty optional, which equals no number, so the dialog just closes.
  if (button == 0 || button == 2) {
    PlatGeneric::OpenUrl(ReviewUrl(appleId));
    Report(0);
  } else if (button == 3) {
    Report(0);
  }
  // Closes this controller's own object, not the current dialog, so a dialog opened by the
  // callback stays.
  Close();
}

void DialogController::OnDialogPopUpCallBack(const std::string& index) {
  if (!TakeAnswer("OnDialogPopUpCallBack")) return;
  LogTool::Norm("buttonIndex=" + index);
  LogTool::Error("~~~~~~~~~~~~DDD:" + index);
  // Only button 1 is reported; other answers close the dialog without running the callback.
  if (ReadIndex(index) == 1) Report(1);
  Close();
}

void DialogController::Report(std::int32_t code) {
  LogTool::Error("~~~~~~~~~~~~E:{0}", code);
  // A copy: the callback may open the next dialog, which replaces this one.
  OnPopupComplete done = onPopupComplete;
  if (done) done(code);
}

void DialogController::Close() {
  if (object()) object()->Destroy();
}

void DialogController::OnDestroy() {
  // By now a newer dialog may be the current one, and its reference must stay.
  if (currentDialogController.Get() == this) currentDialogController.Reset();
}

// True means that the method was called, even if the dialog then ignored the answer as a repeat.
bool DialogController::SendToObject(std::string_view object_name, std::string_view method, const std::string& text) {
  DialogController* dialog = nullptr;
  if (auto* engine = engine::Engine::Current()) {
    // Roots are searched in order and the first match ends the loop.
    for (std::size_t i = 0; i < engine->RootCount() && !dialog; ++i) {
      dialog = FindDialog(engine->GetRoot(i), object_name);
    }
  }
  if (!dialog) {
    LogTool::Warn("no dialog {0} to take {1}", object_name, method);
    return false;
  }
  if (method == "OnRatePopUpCallBack") {
    dialog->OnRatePopUpCallBack(text);
  } else if (method == "OnDialogPopUpCallBack") {
    dialog->OnDialogPopUpCallBack(text);
  } else {
    LogTool::Warn("the dialog {0} has no {1}", object_name, method);
    return false;
  }
  return true;
}

const std::string& DialogController::StoreHost() { return StoreHostSetting(); }

// An empty host brings back the default.
void DialogController::SetStoreHost(std::string host) {
  StoreHostSetting() = host.empty() ? std::string(kDefaultStoreHost) : std::move(host);
}

std::string DialogController::ReviewUrl(const std::string& app_id) {
  std::string host = StoreHost();
  // Drops one trailing slash so that the path does not start with two. App id 123 gives the host
  // followed by "/cn/app/id123?action=write-review".
  if (!host.empty() && host.back() == '/') host.pop_back();
  return host + "/cn/app/id" + app_id + "?action=write-review";
}

// Accepts one optional sign and decimal digits with blanks around them: " +2 " gives 2 and "-1"
// gives -1, while "2x", "+" and empty text give none.
std::optional<std::int16_t> DialogController::ReadIndex(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Past the range: the loop stops before the sum could overflow.
    if (value > 32768) return std::nullopt;
  }
  if (negative) value = -value;
  // The loop admits 32768 because -32768 is a valid result; without the minus sign it is one too
  // large and is refused here.
  if (value > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
  return static_cast<std::int16_t>(value);
}

}  // namespace chnl
