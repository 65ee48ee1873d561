// The agreement service ("agrt"): it holds the addresses of the privacy policy and
// the terms of service, and when called shows AgrtForm until the player has agreed
// once (remembered in the preference store). Refusing quits the app.
#pragma once

#include <map>
#include <string>

#include "channel/Agrt/HyperLink.h"
#include "channel/Base/PanelHandler.h"
#include "channel/Base/ServHandler.h"

namespace chnl {

class AgrtForm : public engine::Component {
 public:
  engine::ui::Button* AgreeBtn = nullptr;
  chnl::HyperLink* HyperLink = nullptr;
  std::map<std::string, std::string> urls;

  void AppendUrl(const std::string& name, const std::string& address) { urls[name] = address; }
  // Removes every listener of the agree button and adds the action.
  void SetAgree(Action action);
  void RefuseClick();
  // Opens the address registered under the link's name (only an http(s) one).
  void OnLinkClick(const std::string& name);

 protected:
  void OnCreate() override;
};

class QzrAgrtHandler : public PanelHandler<AgrtHandler, AgrtForm> {
 public:
  std::string save_key;
  AgrtForm* agrt_form() const { return ShownForm(); }
  // The agree action: closes the panel, stores the agreement, reports back.
  void CallHandle();

 protected:
  void Init(const JsonValue& settings) override;
  void Call() override;
};

}  // namespace chnl
