/*
 * Keeps the service handlers in a list of name and reference pairs and forwards each request to
 * the one found under a fixed short name such as "ads" or "pos". The description has to be stored
 * first, because starting a service looks up its entry there. That start turns the entry into a
 * factory, adds the component to the facade's own object, registers it and then runs its Init. The
 * getters read the handlers' data on each call and cache nothing, so a later reply shows at once.
 */
#include "channel/Chnl/ChnlControl.h"

#include "channel/Base/MainQueue.h"
#include "channel/Stat/StatControl.h"
#include "engine/Device.h"
#include "engine/Engine.h"

namespace chnl {
namespace {

// Held inside a function so that it is ready at first use. The constructor, destructor and
// OnDestroy write through the returned reference.
ChnlControl*& Live() {
  static ChnlControl* live = nullptr;
  return live;
}

// Changes A to Z only, without regard to the locale: "CN" becomes "cn", and bytes outside ASCII
// stay as they are.
std::string AsciiLower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

std::int32_t IdOf(const JsonValue& table, std::string_view name) {
  const JsonValue* v = table.Find(name);
  if (!v || v->IsNone()) return 0;
  return ParseInt32(TextOf(*v)).value_or(0);
}

}  // namespace

// With an engine running, the newest facade takes over even when another is still live.
ChnlControl::ChnlControl() {
  // The empty facade is made before any live one and must not take its place.
  if (engine::Engine::Current()) Live() = this;
}

ChnlControl::~ChnlControl() {
  // The test keeps an older facade from clearing the pointer of the one that replaced it.
  if (Live() == this) Live() = nullptr;
}

ChnlControl& ChnlControl::Instance() {
  if (Live()) return *Live();
  static ChnlControl* empty = [] {
    auto* facade = new ChnlControl();  // lives to the end of the process
    // If an engine is running by now, the constructor has just registered this object, so that is
    // undone here; otherwise Current() would return the empty facade.
    if (Live() == facade) Live() = nullptr;
    return facade;
  }();
  return *empty;
}

ChnlControl* ChnlControl::Current() { return Live(); }

void ChnlControl::OnDestroy() {
  if (Live() == this) Live() = nullptr;
}

void ChnlControl::OnFrame(float) { MainQueue::Drain(); }

// Replaces the description and ids only; handlers that are already registered stay in servs.
void ChnlControl::Init(const JsonValue& table) {
  args = table.IsTable() ? table : JsonValue::MakeTable();
  plat = IdOf(args, "plat");
  chnl = IdOf(args, "chnl");
  game = IdOf(args, "game");
}

std::string ChnlControl::EntryHandler(const std::string& serv) const {
  // The country's own entry wins: "ads" in country "CN" tries "ads_cn", then "ads". If "ads_cn"
  // exists but names no handler, the general entry is not tried.
  const JsonValue* entry = args.Find(serv + "_" + AsciiLower(Cnty()));
  if (!entry) entry = args.Find(serv);
  if (!entry || !entry->IsTable()) return {};
  const JsonValue* hdlr = entry->Find("hdlr");
  if (!hdlr || hdlr->IsNone() || hdlr->IsTable() || hdlr->IsList()) return {};
  return TextOf(*hdlr);
}

void ChnlControl::Init(const std::string& serv, Action back) {
  // The lookup must match the one in EntryHandler, so that the settings and the class name come
  // from the same entry. Its result depends on Cnty(), and so on whether "pos" was started before.
  const JsonValue* entry = args.Find(serv + "_" + AsciiLower(Cnty()));
  if (!entry) entry = args.Find(serv);
  std::string hdlr = entry ? EntryHandler(serv) : std::string();
  HandlerTable::Factory factory = nullptr;
  // This name adds a component at most once and registers no service. The factory stays null, so
  // the report runs in the branch below.
  if (hdlr == HandlerTable::kStatControl) {
    if (object() && !StatControl::Current()) object()->AddComponent<StatControl>();
  } else if (!hdlr.empty()) {
    factory = HandlerTable::Find(hdlr);
  }
  // Past this test entry is not null, since a factory is found only for a non-empty class name,
  // which needs an entry.
  if (!factory || !object()) {
    if (back) back();
    return;
  }
  ServHandler* handler = factory(object());
  if (!handler) {
    if (back) back();
    return;
  }
  bool replaced = false;
  // A second Init of the same service redirects the existing name, which keeps names unique in the
  // list.
  for (auto& [name, ref] : servs) {
    if (name == serv) {
      ref = handler;
      replaced = true;
    }
  }
  if (!replaced) servs.emplace_back(serv, handler);
  // Copy the entry: a handler's Init may re-enter the facade.
  JsonValue settings = *entry;
  // Registered before it starts, so a handler that reports at once can already be found by the
  // code its report runs.
  handler->Init(this, settings, std::move(back));
}

void ChnlControl::Call(const std::string& serv, Action back) {
  ServHandler* handler = Get(serv);
  if (!handler) {
    if (back) back();
    return;
  }
  handler->Call(std::move(back));
}

ServHandler* ChnlControl::Get(std::string_view serv) const {
  for (const auto& [name, ref] : servs) {
    if (name == serv) return ref.Get();
  }
  return nullptr;
}

// A registered "pos" handler starts with the device's region, so both branches agree until its
// data is set.
std::string ChnlControl::Cnty() const {
  if (auto* pos = GetAs<PosHandler>("pos")) return pos->pos_data.cnty;
  return engine::Device::RegionCode();
}

std::string ChnlControl::PrivUrl() const {
  // GetAs checks the type as well, so a handler of another kind under this name counts as absent.
  auto* h = GetAs<AgrtHandler>("agrt");
  return h ? h->PrivUrl : std::string();
}
std::string ChnlControl::ServUrl() const {
  auto* h = GetAs<AgrtHandler>("agrt");
  return h ? h->ServUrl : std::string();
}
std::string ChnlControl::IP() const {
  auto* h = GetAs<PosHandler>("pos");
  return h ? h->pos_data.ip : std::string();
}
std::string ChnlControl::City() const {
  auto* h = GetAs<PosHandler>("pos");
  return h ? h->pos_data.city : std::string();
}
std::string ChnlControl::Area() const {
  auto* h = GetAs<PosHandler>("pos");
  return h ? h->pos_data.area : std::string();
}
std::string ChnlControl::UserName() const {
  auto* h = GetAs<LogHandler>("log");
  return h ? h->log_data.name : std::string();
}
std::string ChnlControl::UserHead() const {
  auto* h = GetAs<LogHandler>("log");
  return h ? h->log_data.head : std::string();
}
std::string ChnlControl::UserToken() const {
  auto* h = GetAs<LogHandler>("log");
  return h ? h->log_data.token : std::string();
}
std::string ChnlControl::UserID() const {
  auto* h = GetAs<LogHandler>("log");
  return h ? h->log_data.user_id : std::string();
}
std::string ChnlControl::OpenID() const {
  auto* h = GetAs<LogHandler>("log");
  return h ? h->log_data.open_id : std::string();
}
std::string ChnlControl::UnionID() const {
  auto* h = GetAs<LogHandler>("log");
  return h ? h->log_data.union_id : std::string();
}
// False until the control data is set, because the switches start as false.
bool ChnlControl::CanPay() const {
  auto* h = GetAs<CtrlHandler>("ctrl");
  return h && h->ctrl_data.can_pay;
}
bool ChnlControl::CanAds() const {
  auto* h = GetAs<CtrlHandler>("ctrl");
  return h && h->ctrl_data.can_ads;
}
bool ChnlControl::CanShr() const {
  auto* h = GetAs<CtrlHandler>("ctrl");
  return h && h->ctrl_data.can_shr;
}
std::string ChnlControl::SaveUrl() const {
  auto* h = GetAs<CtrlHandler>("ctrl");
  return h ? h->ctrl_data.save_url : std::string();
}
std::string ChnlControl::RankUrl() const {
  auto* h = GetAs<CtrlHandler>("ctrl");
  return h ? h->ctrl_data.rank_url : std::string();
}

bool ChnlControl::CanInsert() {
  auto* h = GetAs<AdsHandler>("ads");
  return h && h->CanInsert();
}
bool ChnlControl::CanReward() {
  auto* h = GetAs<AdsHandler>("ads");
  return h && h->CanReward();
}
bool ChnlControl::ShowInsert(AdCallback call) {
  if (auto* h = GetAs<AdsHandler>("ads")) return h->ShowInsert(std::move(call));
  // Without an advert service the caller still gets its answer, before this method returns.
  if (call) call(AdvertCode::None);
  return false;
}
bool ChnlControl::ShowReward(AdCallback call) {
  if (auto* h = GetAs<AdsHandler>("ads")) return h->ShowReward(std::move(call));
  if (call) call(AdvertCode::None);
  return false;
}

bool ChnlControl::CheckWord(const std::string& info, std::string& word) {
  if (auto* h = GetAs<PbzHandler>("pbz")) return h->CheckWord(info, word);
  // Cleared so that no text from an earlier check stays in the caller's variable.
  word.clear();
  return false;
}

void ChnlControl::AppendStat(const std::string& key) {
  if (auto* h = GetAs<StatHandler>("stat")) h->AppendStat(key);
}
void ChnlControl::AppendStat(const std::string& key, std::int32_t value) {
  if (auto* h = GetAs<StatHandler>("stat")) h->AppendStat(key, value);
}
void ChnlControl::AppendStat(const std::string& key, const std::string& value) {
  if (auto* h = GetAs<StatHandler>("stat")) h->AppendStat(key, value);
}
void ChnlControl::OpenPanel(const std::string& name) {
  if (auto* h = GetAs<StatHandler>("stat")) h->OpenPanel(name);
}
void ChnlControl::ClosePanel(const std::string& name) {
  if (auto* h = GetAs<StatHandler>("stat")) h->ClosePanel(name);
}

}  // namespace chnl
