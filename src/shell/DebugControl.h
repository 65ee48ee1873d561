// The debugging aid: an on-screen panel collecting printed messages and a reporter
// sending a message to the debug endpoint. Both work only while the debug flag is on;
// the flag comes from the preference "DebugFlag" (off when absent) and switching it
// at run time does not change the preference. Reports are fire-and-forget HTTP GETs
// polled by the engine, so a frame never waits for them.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Widgets.h"

class DebugControl : public engine::Component {
 public:
  static DebugControl* Instance();

  // Scene values: the endpoint (empty: nothing is sent) and the panel with its text.
  std::string DebugUrl;
  engine::Ref<engine::ui::Text> PrintText;
  engine::Ref<engine::Object> PrintPanel;

  void Setup();
  bool IsOpen() const { return _debug_flag; }
  void Open();
  void Close();
  void Change();
  DebugControl& Print(const std::string& value);
  DebugControl& Send(const std::string& message);
  // The address Send would request for a message.
  std::string ReportUrl(const std::string& message) const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  bool _debug_flag = false;
};
