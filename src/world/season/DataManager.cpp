#include "world/season/DataManager.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "BuildConfig.h"
#include "config/ConfManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "framework/DataTool.h"
#include "framework/DateMgr.h"
#include "framework/GameToolFiles.h"
#include "framework/GameToolSave.h"
#include "world/ChiefData.h"
#include "world/union/CntryData.h"

namespace {

constexpr std::string_view kFolder = "Datas";

// Members every saved game holds; a document without one of them would leave that
// part of the previous game in the root.
constexpr std::string_view kObjectMembers[] = {"event", "world", "assist", "cont",  "area",  "cntry",  "city",
                                               "club",  "field", "match",  "media", "tycon", "player", "coach",
                                               "judge", "timing"};
constexpr std::string_view kNumberMembers[] = {"time", "index", "chose", "guide", "figure"};

bool ValidDate(int date) {
  const int year = date / 10000;
  const int month = date / 100 % 100;
  const int day = date % 100;
  if (year <= 0 || month < 1 || month > 12) return false;
  return day >= 1 && day <= DateMgr::GetDayByMonth(year, month);
}

}  // namespace

DataManager::DataManager() : DataManager(tolmar::build::kSaveKey) {}

DataManager::DataManager(std::string key) : key_(std::move(key)) {
  GameTool::AddFolder(kFolder);
  chief_ = std::make_unique<ChiefData>();
}

DataManager::~DataManager() = default;

BriefData* DataManager::GetBrief(int slot) {
  const auto& conf = ConfManager::Instance();
  if (slot < 0 || slot >= conf.GetConstInt("ArchiveTotalCount")) return nullptr;
  if (auto* held = briefs_.Find(slot)) return held->get();
  auto brief = std::make_unique<BriefData>();
  brief->Init(slot);
  brief->Unlock(slot < conf.GetConstInt("ArchiveUnlockCount") ? 1 : 0);
  return briefs_.Set(slot, std::move(brief)).get();
}

// ---- summaries ----

bool DataManager::ReadBriefs(const std::string& text) {
  std::string error;
  JsonObjectPtr doc = Json::ParseObject(text, &error);
  briefs_ = {};
  if (!doc) return false;
  GameTool::Decode(doc.get(), "briefs", [] { return std::make_unique<BriefData>(); }, &briefs_);
  // A summary stored under one slot number describes that slot, whatever it says.
  for (auto& [slot, brief] : briefs_) brief->Index(slot);
  return true;
}

void DataManager::KeepBriefAside(const std::string& why) {
  engine::Log::Error("the save summaries are damaged (" + why + "); they are kept as brief.txt.bad and every slot reads as empty");
  const std::filesystem::path folder = std::filesystem::path(engine::Storage::Root()) / kFolder;
  std::error_code ec;
  std::filesystem::rename(folder / "brief.txt", folder / "brief.txt.bad", ec);
  if (ec) engine::Log::Error("the damaged save summaries could not be kept aside: " + ec.message());
}

bool DataManager::LoadBrief() {
  FileText file = GameTool::LoadFile(kBriefName, key_);
  if (file.Missing()) return true;
  if (file.Damaged()) {
    briefs_ = {};
    KeepBriefAside(file.error);
    return false;
  }
  if (!ReadBriefs(file.text)) {
    KeepBriefAside("not a JSON object");
    return false;
  }
  return true;
}

bool DataManager::SyncLoad() { return LoadBrief(); }

engine::Routine DataManager::LoadBrief(Done done) {
  const bool ok = LoadBrief();
  if (done) done(ok);
  co_return;
}

engine::RoutineHandle DataManager::AsyncLoad(engine::Component& host, Done done) {
  return host.StartRoutine(LoadBrief(std::move(done)));
}

JsonObjectPtr DataManager::PackBriefs() const {
  auto doc = JsonObject::Make();
  GameTool::Encode(doc.get(), "briefs", briefs_);
  return doc;
}

bool DataManager::Write(std::string_view name, const std::string& text) {
  if (!GameTool::AddFolder(kFolder)) {
    engine::Log::Error("the save folder cannot be made under " + engine::Storage::Root());
    return false;
  }
  std::string error;
  if (GameTool::SaveFile(name, key_, text, &error)) return true;
  engine::Log::Error("writing " + std::string(name) + " failed: " + error);
  return false;
}

bool DataManager::SaveBrief() { return Write(kBriefName, Json::Write(JsonValue(PackBriefs()))); }

engine::Routine DataManager::SaveBrief(Done done) {
  JsonObjectPtr doc = PackBriefs();
  co_yield engine::NextFrame();
  std::string text = Json::Write(JsonValue(doc));
  co_yield engine::NextFrame();
  const bool ok = Write(kBriefName, text);
  if (done) done(ok);
}

void DataManager::DelBrief(int slot) {
  if (BriefData* brief = GetBrief(slot)) brief->Refresh(0, 0, 0);
}

bool DataManager::SyncDelete(int slot) {
  if (!GetBrief(slot)) return false;
  DelBrief(slot);
  return SaveBrief();
}

// ---- games ----

std::string DataManager::CheckChief(const JsonObject& doc) {
  for (std::string_view key : kNumberMembers) {
    const JsonValue* v = doc.Find(key);
    int parsed = 0;
    if (!v || !DataTool::ParseInt(v->Text(), parsed)) return "\"" + std::string(key) + "\" is missing or not a number";
  }
  for (std::string_view key : kObjectMembers) {
    const JsonValue* v = doc.Find(key);
    if (!v || !v->IsObject()) return "\"" + std::string(key) + "\" is missing or not an object";
  }
  const JsonValue* notes = doc.Find("notes");
  if (!notes || !notes->IsArray()) return "\"notes\" is missing or not an array";
  int time = 0;
  DataTool::Parse(&doc, "time", time, 0);
  if (!ValidDate(time)) return "the date " + std::to_string(time) + " is no calendar day";
  const JsonValue* uses = doc.Find("event")->ObjectPtr()->Find("uses");
  if (uses && !uses->IsArray()) return "the event queue is not a list";
  int chose = 0;
  DataTool::Parse(&doc, "chose", chose, 0);
  const JsonValue* datas = doc.Find("cntry")->ObjectPtr()->Find("datas");
  if (!datas || !datas->IsObject() || !datas->ObjectPtr()->Has(std::to_string(chose))) {
    return "the player's country " + std::to_string(chose) + " is not in the game";
  }
  return {};
}

SlotLoad DataManager::LoadChief(int slot) {
  if (slot < 0 || slot >= ConfManager::Instance().GetConstInt("ArchiveTotalCount")) {
    engine::Log::Warning("there is no save slot " + std::to_string(slot));
    return SlotLoad::Refused;
  }
  const std::string name = ChiefName(slot);
  FileText file = GameTool::LoadFile(name, key_);
  if (file.Missing()) return SlotLoad::Missing;
  if (file.Damaged()) {
    engine::Log::Error("the game of slot " + std::to_string(slot) + " cannot be read: " + file.error);
    return SlotLoad::Damaged;
  }
  std::string error;
  JsonObjectPtr doc = Json::ParseObject(file.text, &error);
  if (!doc) {
    engine::Log::Error("the game of slot " + std::to_string(slot) + " is not a JSON object: " + error);
    return SlotLoad::Damaged;
  }
  file.text.clear();
  error = CheckChief(*doc);
  if (!error.empty()) {
    engine::Log::Error("the game of slot " + std::to_string(slot) + " is damaged: " + error);
    return SlotLoad::Damaged;
  }
  chief_->Init(doc.get());
  if (!chief_->Master()) {
    // Only a document that passed the check reaches here, so this is a fault of the
    // tables (the player's country has no row), not of the file.
    engine::Log::Error("the game of slot " + std::to_string(slot) + " names a country the tables do not hold");
  }
  return SlotLoad::Ok;
}

SlotLoad DataManager::SyncLoad(int slot) { return LoadChief(slot); }

engine::Routine DataManager::LoadChief(int slot, Done done) {
  const SlotLoad result = LoadChief(slot);
  co_yield engine::NextFrame();
  if (done) done(result == SlotLoad::Ok);
}

engine::RoutineHandle DataManager::AsyncLoad(int slot, engine::Component& host, Done done) {
  return host.StartRoutine(LoadChief(slot, std::move(done)));
}

bool DataManager::UsableTable(const JsonObject& table) const {
  int index = -1;
  int cntry = 0;
  int time = 0;
  DataTool::Parse(&table, "index", index, -1);
  DataTool::Parse(&table, "cntry", cntry, 0);
  DataTool::Parse(&table, "time", time, 0);
  if (index < 0 || index >= ConfManager::Instance().GetConstInt("ArchiveTotalCount")) {
    engine::Log::Error("a new game needs a save slot; " + std::to_string(index) + " is none");
    return false;
  }
  if (!ConfManager::Instance().CntryItems.Has(cntry)) {
    engine::Log::Error("a new game needs a country of the tables; " + std::to_string(cntry) + " is none");
    return false;
  }
  if (!ValidDate(time)) {
    engine::Log::Error("a new game needs a start date; " + std::to_string(time) + " is no calendar day");
    return false;
  }
  return true;
}

bool DataManager::CreateChief(const JsonObject& table) {
  if (!UsableTable(table)) return false;
  chief_->Create(table);
  return SaveChief();
}

bool DataManager::SyncCreate(const JsonObject& table) { return CreateChief(table); }

engine::Routine DataManager::CreateChief(const JsonObject& table, Done done) {
  if (!UsableTable(table)) {
    if (done) done(false);
    co_return;
  }
  chief_->Create(table);
  co_yield engine::NextFrame();
  bool ok = false;
  co_yield SaveChief([&ok](bool saved) { ok = saved; });
  if (done) done(ok);
}

engine::RoutineHandle DataManager::AsyncCreate(const JsonObject& table, engine::Component& host, Done done) {
  return host.StartRoutine(CreateChief(table, std::move(done)));
}

bool DataManager::RefreshBrief() {
  BriefData* brief = GetBrief(chief_->Index());
  if (!brief) {
    engine::Log::Error("the game's save slot " + std::to_string(chief_->Index()) + " does not exist; nothing is saved");
    return false;
  }
  const CntryData* master = chief_->Master();
  brief->Refresh(chief_->Chose(), chief_->Today(), master ? master->Rank() : 0);
  return true;
}

bool DataManager::SaveChief() {
  if (!RefreshBrief()) return false;
  const bool brief_ok = SaveBrief();
  const std::string text = Json::Write(JsonValue(chief_->Pack()));
  const bool chief_ok = Write(ChiefName(chief_->Index()), text);
  return brief_ok && chief_ok;
}

bool DataManager::SyncSave() { return SaveChief(); }

engine::Routine DataManager::SaveChief(Done done) {
  if (!RefreshBrief()) {
    if (done) done(false);
    co_return;
  }
  bool brief_ok = false;
  co_yield SaveBrief([&brief_ok](bool saved) { brief_ok = saved; });
  // The slot is taken now: a game loaded in the frames in between must not move
  // this save into another slot.
  const int slot = chief_->Index();
  JsonObjectPtr doc = chief_->Pack();
  co_yield engine::NextFrame();
  std::string text = Json::Write(JsonValue(doc));
  doc.reset();
  co_yield engine::NextFrame();
  const bool chief_ok = Write(ChiefName(slot), text);
  if (done) done(brief_ok && chief_ok);
}

engine::RoutineHandle DataManager::AsyncSave(engine::Component& host, Done done) {
  return host.StartRoutine(SaveChief(std::move(done)));
}
