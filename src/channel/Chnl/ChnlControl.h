// The one object through which the game reaches the channel's services: it holds the
// channel description, the channel's ids and the registry of service handlers by name.
// Every entry point works when its service is absent (empty text, false, or the action
// run at once). It lives on the persistent "SDK" object; before the flow runner has
// made it (or when that failed), Instance() answers with an empty facade.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "channel/Base/JsonTool.h"
#include "channel/Base/ServHandler.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace chnl {

class ChnlControl : public engine::Component {
 public:
  ChnlControl();
  ~ChnlControl() override;

  // The live facade, or an empty one that has no services (never null for callers).
  static ChnlControl& Instance();
  // The live facade or null.
  static ChnlControl* Current();

  // Stores the channel description and reads the three ids (0 when missing or not
  // integral). A value that is not a table counts as an empty table.
  void Init(const JsonValue& table);
  // Creates, registers and initialises the service's handler; back runs at once when
  // the description has no entry for it or the entry names no handler.
  void Init(const std::string& serv, Action back);
  void Call(const std::string& serv, Action back);
  ServHandler* Get(std::string_view serv) const;
  template <class T>
  T* GetAs(std::string_view serv) const {
    return dynamic_cast<T*>(Get(serv));
  }
  // The "hdlr" text of the entry Init would use for the service ("" when none).
  std::string EntryHandler(const std::string& serv) const;

  std::int32_t Plat() const { return plat; }
  std::int32_t Chnl() const { return chnl; }
  std::int32_t Game() const { return game; }
  const JsonValue& Args() const { return args; }
  std::string Cnty() const;

  std::string PrivUrl() const;
  std::string ServUrl() const;
  std::string IP() const;
  std::string City() const;
  std::string Area() const;
  std::string UserName() const;
  std::string UserHead() const;
  std::string UserToken() const;
  std::string UserID() const;
  std::string OpenID() const;
  std::string UnionID() const;
  bool CanPay() const;
  bool CanAds() const;
  bool CanShr() const;
  std::string SaveUrl() const;
  std::string RankUrl() const;

  void CallAgrt(Action back) { Call("agrt", std::move(back)); }
  void CallFcm(Action back) { Call("fcm", std::move(back)); }
  void CallReg(Action back) { Call("reg", std::move(back)); }
  void CallUpd(Action back) { Call("upd", std::move(back)); }
  void CallCmt(Action back) { Call("cmt", std::move(back)); }
  void CallFrm(Action back) { Call("frm", std::move(back)); }
  void CallRec(Action back) { Call("rec", std::move(back)); }
  void CallLink(Action back) { Call("link", std::move(back)); }

  bool CanInsert();
  bool CanReward();
  bool ShowInsert(AdCallback call);
  bool ShowReward(AdCallback call);

  bool CheckWord(const std::string& info, std::string& word);

  void AppendStat(const std::string& key);
  void AppendStat(const std::string& key, std::int32_t value);
  void AppendStat(const std::string& key, const std::string& value);
  void OpenPanel(const std::string& name);
  void ClosePanel(const std::string& name);

  std::size_t ServiceCount() const { return servs.size(); }

 protected:
  // Runs the callbacks that outside SDKs posted for the main thread.
  void OnFrame(float dt) override;
  void OnDestroy() override;

 private:
  std::int32_t plat = 0;
  std::int32_t chnl = 0;
  std::int32_t game = 0;
  JsonValue args = JsonValue::MakeTable();
  std::vector<std::pair<std::string, engine::Ref<ServHandler>>> servs;
};

// Maps a "hdlr" class name to the handler it makes. Names of services built
// elsewhere are known but make nothing until their factory is registered.
class HandlerTable {
 public:
  using Factory = ServHandler* (*)(engine::Object* host);
  static bool Known(std::string_view name);
  // Null when the name is unknown or its service is not available in this build.
  static Factory Find(std::string_view name);
  // Lets a service built in another library join the table under one of its names.
  static bool Register(std::string_view name, Factory factory);
  // The counter component that an entry may name instead of a handler.
  static constexpr std::string_view kStatControl = "StatControl";
};

}  // namespace chnl
