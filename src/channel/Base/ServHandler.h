// The contract of every channel service: a component on the "SDK" object that the
// facade creates, initialises once with the service's settings and calls on request.
// Each Init and each Call is answered by exactly one report (Back), at once or later
// (network reply, panel closed, SDK callback); a second Back finds nothing pending
// and does nothing. The kind bases carry the operations the facade forwards to, and
// NetHandler the GET request of the network services.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "channel/Base/JsonTool.h"
#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/Http.h"
#include "engine/Routine.h"

namespace chnl {

class ChnlControl;

using Action = std::function<void()>;

enum class ChnlType : std::int32_t {
  Morvek = 10000,
  TapTap = 10001,
  HYKB = 10002,
  WDJ = 10003,
  G4399 = 10004,
  JY = 10005,
  YYB = 10006,
  Google = 10007,
  G7723 = 10008,
  KKP = 10009,
  MMY = 10010,
  Apple = 20001,
};

enum class AdvertCode : std::int32_t { None = 1, Error = 2, Close = 3, Banner = 4, Insert = 5, Reward = 6, Native = 7 };
using AdCallback = std::function<void(AdvertCode)>;

class ServHandler : public engine::Component {
 public:
  // How the facade starts a handler: keeps the facade and the report action, then runs
  // the handler's own Init with the service's whole settings entry.
  void Init(ChnlControl* facade, const JsonValue& settings, Action back);
  // Replaces any pending report action, then runs the handler's own Call.
  void Call(Action back);
  // Takes the pending report action and runs it (cleared first, so an Init or Call that
  // it starts on this handler keeps its own new action).
  virtual void Back();

  ChnlControl* chnl_ctrl = nullptr;
  std::string key;
  bool HasPending() const { return static_cast<bool>(back_); }

 protected:
  virtual void Init(const JsonValue& settings) = 0;
  virtual void Call() = 0;

 private:
  Action back_;
};

class NetHandler : public ServHandler {
 public:
  std::string url;

  // Transfer limits of the service requests: 60 s, at most 5 redirects, bodies up to
  // 4 MiB (more counts as a failed request).
  static engine::HttpOptions DefaultRequestOptions();
  static engine::HttpOptions& RequestOptions();

 protected:
  // The GET task: logs a failed request or a status other than 200, hands a 200 body to
  // Parse, and reports back in every case (also when Parse throws).
  engine::Routine Get(std::string uri);
  // Starts Get as a routine of this component.
  void StartGet(std::string uri);
  virtual void Parse(const std::string& text) { (void)text; }
  // The query "?game_id={0}&chnl_id={1}" of the facade's ids.
  std::string GameChnlQuery() const;
};

class AdsHandler : public ServHandler {
 public:
  virtual bool CanInsert() = 0;
  virtual bool CanReward() = 0;
  virtual bool ShowInsert(AdCallback call) = 0;
  virtual bool ShowReward(AdCallback call) = 0;
  // Hands the code to the waiting callback, once.
  virtual void DoShowback(AdvertCode code);

  AdCallback ad_call;
  std::string insert_id;
  std::string reward_id;

 protected:
  void Call() override { Back(); }
};

class AgrtHandler : public ServHandler {
 public:
  std::string PrivUrl;
  std::string ServUrl;
};

class CmtHandler : public ServHandler {};

class FcmHandler : public ServHandler {
 public:
  bool Complianced() const { return _complianced; }
  std::string UserId;

 protected:
  bool _complianced = false;
};

class SndHandler : public ServHandler {};

class StatHandler : public ServHandler {
 public:
  virtual void AppendStat(const std::string& key) = 0;
  virtual void AppendStat(const std::string& key, std::int32_t value) = 0;
  virtual void AppendStat(const std::string& key, const std::string& value) = 0;
  virtual void OpenPanel(const std::string& name) = 0;
  virtual void ClosePanel(const std::string& name) = 0;

 protected:
  void Call() override { Back(); }
};

class CasHandler : public NetHandler {
 public:
  using DataAction = std::function<void(bool, std::string)>;
  virtual void UploadData(const std::string& data, DataAction done) = 0;
  virtual void DwloadData(const std::string& data, DataAction done) = 0;

 protected:
  void Call() override { Back(); }
};

class CredHandler : public NetHandler {};
class FrmHandler : public NetHandler {};
class LinkHandler : public NetHandler {};
class RecHandler : public NetHandler {};
class UpdHandler : public NetHandler {};

// Remote switches of the control service.
class CtrlData {
 public:
  bool CanPay() const { return can_pay; }
  bool CanAds() const { return can_ads; }
  bool CanShr() const { return can_shr; }
  const std::string& SaveUrl() const { return save_url; }
  const std::string& RankUrl() const { return rank_url; }
  bool CanSave() const { return !save_url.empty(); }
  bool CanRank() const { return !rank_url.empty(); }
  void Set(bool pay, bool ads, bool shr, std::string save, std::string rank) {
    can_pay = pay;
    can_ads = ads;
    can_shr = shr;
    save_url = std::move(save);
    rank_url = std::move(rank);
  }

  bool can_pay = false;
  bool can_ads = false;
  bool can_shr = false;
  std::string save_url;
  std::string rank_url;
};

// The user's identity from the login service.
class LogData {
 public:
  const std::string& Name() const { return name; }
  const std::string& Head() const { return head; }
  const std::string& Token() const { return token; }
  const std::string& UserID() const { return user_id; }
  const std::string& OpenID() const { return open_id; }
  const std::string& UnionID() const { return union_id; }
  void Set(std::string n, std::string h, std::string t, std::string u, std::string o, std::string un) {
    name = std::move(n);
    head = std::move(h);
    token = std::move(t);
    user_id = std::move(u);
    open_id = std::move(o);
    union_id = std::move(un);
  }

  std::string name, head, token, user_id, open_id, union_id;
};

// The device's network position; the country starts as the device's region.
class PosData {
 public:
  PosData() : cnty(engine::Device::RegionCode()) {}
  const std::string& IP() const { return ip; }
  const std::string& City() const { return city; }
  const std::string& Area() const { return area; }
  const std::string& Cnty() const { return cnty; }
  void Set(std::string i, std::string c, std::string a, std::string n) {
    ip = std::move(i);
    city = std::move(c);
    area = std::move(a);
    cnty = std::move(n);
  }

  std::string ip, city, area, cnty;
};

class CtrlHandler : public NetHandler {
 public:
  CtrlData ctrl_data;
  const CtrlData& GetCtrlData() const { return ctrl_data; }

 protected:
  void Call() override { Back(); }
};

class LogHandler : public NetHandler {
 public:
  LogData log_data;
  const LogData& GetLogData() const { return log_data; }
};

class PbzHandler : public NetHandler {
 public:
  virtual bool CheckWord(const std::string& info, std::string& word) = 0;

 protected:
  void Call() override { Back(); }
};

class PosHandler : public NetHandler {
 public:
  PosData pos_data;
  const PosData& GetPosData() const { return pos_data; }

 protected:
  void Call() override { Back(); }
};

}  // namespace chnl
