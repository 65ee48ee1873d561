// The update check ("upd"): at start-up it fetches the newest and the lowest accepted
// version and the update address; called, it compares them with the installed
// version. Below the lowest it shows FupdForm, which never reports back, so the
// calling flow step stays open; below the newest it shows the closable NupdForm once
// per newest version (remembered in the preference store).
#pragma once

#include <memory>
#include <string>

#include "channel/Base/PanelHandler.h"
#include "channel/Base/PanelKit.h"
#include "channel/Base/ServHandler.h"

namespace chnl {

class UpdData {
 public:
  // A new record, or null when the value is no object or lacks "min_ver", "max_ver"
  // or "upd_url" (logged). The installed version is taken now.
  static std::shared_ptr<UpdData> Parse(const JsonValue* value);

  bool CanUpd() const { return !upd_url.empty(); }
  const std::string& VerNew() const { return ver_max; }
  const std::string& VerNow() const { return ver_now; }
  const std::string& UpdUrl() const { return upd_url; }
  bool NeedUpd() const { return CanUpd() && Newer(ver_max, ver_now); }
  bool ForceUpd() const { return CanUpd() && Newer(ver_min, ver_now); }
  // Whether `ref` is above `now` in its first three dot-separated parts, compared as
  // numbers. Fewer than three parts, or a part that is no decimal integer ("3-beta"),
  // is never newer.
  static bool Newer(const std::string& ref, const std::string& now);

  std::string ver_min;
  std::string ver_max;
  std::string ver_now;
  std::string upd_url;
};

// What both update panels show: the versions and the update button, which opens the
// update address and leaves the panel up.
class UpdForm : public engine::Component {
 public:
  std::shared_ptr<const UpdData> data;
  void ShowData(std::shared_ptr<const UpdData> upd);
  void UpdClick();

 protected:
  void Build(const char* form, bool closable);
  panel::Modal modal_;

 private:
  const char* form_ = "";
};

// The forced update: nothing closes it.
class FupdForm : public UpdForm {
 protected:
  void OnCreate() override;
};

class NupdForm : public UpdForm {
 public:
  engine::ui::Button* CloseBtn = nullptr;
  void SetClose(Action action);

 protected:
  void OnCreate() override;
};

class QzrUpdHandler : public PanelHandler<UpdHandler, UpdForm> {
 public:
  std::string save;
  std::shared_ptr<const UpdData> upd_data;
  UpdForm* use_form() const { return ShownForm(); }

 protected:
  void Init(const JsonValue& settings) override;
  void Call() override;
  void Parse(const std::string& text) override;
};

}  // namespace chnl
