#include "world/season/DataManager.h"

#include <sys/stat.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <system_error>
#include <type_traits>
#include <utility>

#include "BuildConfig.h"
#include "config/ConfManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "framework/DataTool.h"
#include "framework/DateMgr.h"
#include "framework/EventMgr.h"
#include "framework/GameToolFiles.h"
#include "framework/GameToolSave.h"
#include "framework/JsonOut.h"
#include "framework/SecretTool.h"
#include "framework/StorageTool.h"
#include "world/ChiefData.h"
#include "world/assist/AssistData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/club/MediaData.h"
#include "world/club/TyconData.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/people/CoachMgr.h"
#include "world/people/JudgeMgr.h"
#include "world/people/PlayerMgr.h"
#include "world/place/CityData.h"
#include "world/place/FieldData.h"
#include "world/timing/TimingData.h"
#include "world/union/CntryData.h"
#include "world/union/ContData.h"
#include "world/union/WorldData.h"

namespace {

constexpr std::string_view kFolder = "Datas";

// Members every saved game holds; a document without one of them would leave that
// part of the previous game in the root.
constexpr std::string_view kObjectMembers[] = {"event", "world", "assist", "cont",  "area",  "cntry",  "city",
                                               "club",  "field", "match",  "media", "tycon", "player", "coach",
                                               "judge", "timing"};
constexpr std::string_view kNumberMembers[] = {"time", "index", "chose", "guide", "figure"};

// The registries of the document, each unit under its own id (offers under their kind).
struct Registry {
  std::string_view member;
  std::string_view id;
};
constexpr Registry kRegistries[] = {{"cont", "id"},  {"area", "id"},   {"cntry", "id"}, {"city", "id"},  {"club", "id"},
                                    {"field", "id"}, {"match", "id"},  {"media", "id"}, {"tycon", "id"}, {"player", "id"},
                                    {"coach", "id"}, {"judge", "id"},  {"timing", "kind"}};

bool ValidDate(int date) {
  const int year = date / 10000;
  const int month = date / 100 % 100;
  const int day = date % 100;
  if (year <= 0 || month < 1 || month > 12) return false;
  return day >= 1 && day <= DateMgr::GetDayByMonth(year, month);
}

using Clock = std::chrono::steady_clock;

// The work a stepped save does in one frame before it hands the frame back. The step
// that passes the deadline (one unit, one slice) still ends, so the budget leaves
// room for it within 4 ms of a 60 Hz frame, the rest being the day's and the drawing's.
constexpr auto kFrameBudget = std::chrono::microseconds(2000);

// Plain text encrypted per step (its cipher bytes stay in the second-level cache on
// their way to Base64); the frame's steps stop at the budget.
constexpr std::size_t kCipherSlice = 48 * 2048;
// Slices gathered per write of the file: fewer, larger writes cost the kernel less.
constexpr std::size_t kSlicesPerWrite = 4;
// Buffers of text in turn: one filling while the worker writes the others.
constexpr std::size_t kWriteBuffers = 3;

// Writes the game document in the same bytes as Json::Write(root.Pack()), member by
// member and, for every registry, unit by unit, so no single step packs or writes
// more than one unit. The member order follows the root's Pack. Units whose pack is
// written against the writers go straight into the text; the others through their tree.
// The long texts the histories keep are not copied: the document holds them as they
// are, as pieces between its own.
class ChiefWriter {
 public:
  explicit ChiefWriter(const ChiefData& root) : root_(root) {
    // Room for a document's own text a little larger than the last one's, so that no
    // step has to move the whole text to grow it.
    text_.Reserve(last_size_ + last_size_ / 8 + 4096);
    out_.emplace(text_);
    out_->Put('{');
    doc_.emplace(*out_);
  }

  // Works until the deadline has passed; true once the document is whole.
  bool Step(Clock::time_point until) {
    // Every pack is written at once, so histories may hand over their kept text.
    const Json::TextScope written;
    while (stage_ < kStages || more_) {
      if (Clock::now() >= until) return false;
      if (more_) {
        if (!more_()) more_ = nullptr;
        continue;
      }
      Stage(stage_++);
    }
    if (!closed_) {
      out_->Put('}');
      closed_ = true;
    }
    return true;
  }

  Json::TextBuffer Take() {
    doc_.reset();
    out_.reset();  // the text ends where it was written
    last_size_ = text_.OwnSize();
    return std::move(text_);
  }

 private:
  static constexpr int kStages = 22;

  // A registry saved as {head..., "datas": {id: unit, ...}} and, for one with units
  // held aside, {..., "datas": {...}, <aside_key>: {id: unit, ...}}, written a unit per
  // piece over snapshots of the ids. The head members are packed as the registry starts.
  template <typename Mgr, typename Map = typename std::remove_cvref_t<decltype(std::declval<const Mgr&>().Datas())>>
  void Units(std::string_view key, const Mgr& mgr, JsonObjectPtr head = nullptr, const Map* aside = nullptr,
             std::string_view aside_key = {}) {
    Json::TextOut& out = *out_;
    doc_->Key(key);
    out.Put('{');
    Json::TextWriter table(out);
    if (head) {
      for (const auto& [name, value] : *head) table.Put(name, value);
    }
    table.Key("datas");
    out.Put('{');
    more_ = [&out, table, units = Json::TextWriter(out), map = &mgr.Datas(), ids = mgr.Datas().Keys(),
             next = std::size_t{0}, aside, aside_key]() mutable {
      if (next >= ids.size()) {
        out.Put('}');
        if (aside) {
          // The units held aside follow as a map of their own, a unit per piece too.
          table.Key(aside_key);
          out.Put('{');
          units = Json::TextWriter(out);
          map = aside;
          ids = aside->Keys();
          next = 0;
          aside = nullptr;
          return true;
        }
        out.Put('}');
        return false;
      }
      const int id = ids[next++];
      const auto* unit = map->Find(id);
      if (unit && *unit) {
        Json::PutPack(units, id, **unit);
      } else {
        units.Key(id);
        out.Put("null");
      }
      return true;
    };
  }
  // A list of records saved as an array, written a record per piece.
  template <typename T>
  void Records(std::string_view key, const std::vector<T>& list) {
    Json::TextOut& out = *out_;
    doc_->Key(key);
    out.Put('[');
    more_ = [&out, &list, items = Json::TextWriter(out), next = std::size_t{0}]() mutable {
      if (next >= list.size()) {
        out.Put(']');
        return false;
      }
      Json::AddPack(items, list[next++]);
      return true;
    };
  }

  void Stage(int stage) {
    const ChiefData& r = root_;
    Json::TextWriter& doc = *doc_;
    switch (stage) {
      case 0: doc.Put("time", r.Today()); break;
      case 1: Json::PutPack(doc, "event", *r.EventMgr()); break;
      case 2: doc.Put("index", r.Index()); break;
      case 3: doc.Put("chose", r.Chose()); break;
      case 4: doc.Put("guide", r.Guide()); break;
      case 5: doc.Put("figure", r.PeekFigure()); break;
      case 6: Whole("world", r.World()); break;
      case 7: Whole("assist", r.Assist()); break;
      case 8: Units("cont", r.ContMgr()); break;
      case 9: Units("area", r.AreaMgr()); break;
      case 10: Units("cntry", r.CntryMgr()); break;
      case 11: Units("city", r.CityMgr()); break;
      case 12: {
        const ClubMgr& clubs = r.ClubMgr();
        Units("club", clubs, clubs.PackHead(), &clubs.Pends(), "pends");
        break;
      }
      case 13: Units("field", r.FieldMgr()); break;
      case 14: Units("match", r.MatchMgr()); break;
      case 15: Units("media", r.MediaMgr()); break;
      case 16: Units("tycon", r.TyconMgr()); break;
      case 17: Units("player", r.PlayerMgr()); break;
      case 18: Units("coach", r.CoachMgr()); break;
      case 19: Units("judge", r.JudgeMgr()); break;
      case 20: Whole("timing", &r.TimingMgr()); break;
      case 21: Records("notes", r.Notes()); break;
      default: break;
    }
  }
  template <typename T>
  void Whole(std::string_view key, const T* info) {
    // The root's Pack leaves out a member it does not hold; so does this.
    if (info) Json::PutPack(*doc_, key, *info);
  }

  // The size of the last document's own text; games only grow slowly between saves.
  static inline std::size_t last_size_ = 0;

  const ChiefData& root_;
  // Written in place: the text goes from the units' packs straight into it, the kept
  // texts held beside it.
  Json::TextBuffer text_;
  // The text being written and the writer of the document's own members; both live
  // from the first step to Take.
  std::optional<Json::TextOut> out_;
  std::optional<Json::TextWriter> doc_;
  int stage_ = 0;
  bool closed_ = false;
  // The registry or list being written, one piece per call; false once it is closed.
  std::function<bool()> more_;
};

}  // namespace

DataManager::DataManager() : DataManager(tolmar::build::kSaveKey) {}

DataManager::DataManager(std::string key) : key_(std::move(key)) {
  // Made first, so the worker outlasts every manager (its end waits for the worker).
  engine::FileWorker::Shared();
  GameTool::AddFolder(kFolder);
  chief_ = std::make_unique<ChiefData>();
}

DataManager::~DataManager() {
  // The folder's lock is held until the saves handed to the worker have landed.
  engine::FileWorker::Shared().Wait();
}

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

namespace {

// What a game file says of itself: the facts a summary repeats.
struct GameFacts {
  int time = 0;
  int chose = 0;
  int rank = 0;
  std::int64_t stamp = 0;
};

std::int64_t FileStamp(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<std::int64_t>(st.st_mtime) : 0;
}

int SlotCount() { return ConfManager::Instance().GetConstInt("ArchiveTotalCount"); }

// Why the summary document cannot be taken as it is, or empty.
std::string CheckBriefs(const JsonObject& doc) {
  const JsonValue* briefs = doc.Find("briefs");
  if (!briefs || !briefs->IsObject()) return "there is no \"briefs\" object";
  for (const auto& [name, value] : *briefs->ObjectPtr()) {
    int slot = -1;
    if (!DataTool::ParseInt(name, slot) || slot < 0 || slot >= SlotCount()) return "\"" + name + "\" is no save slot";
    const std::string which = "the summary of slot " + name;
    const JsonObject* brief = value.ObjectPtr();
    if (!brief) return which + " is not an object";
    for (std::string_view key : {"index", "time", "rank", "stamp", "cntry", "unlock"}) {
      const JsonValue* v = brief->Find(key);
      std::int64_t number = 0;
      if (v && !DataTool::ParseLong(v->Text(), number)) return which + " has a \"" + std::string(key) + "\" that is no number";
    }
    int cntry = 0;
    int time = 0;
    DataTool::Parse(brief, "cntry", cntry, 0);
    DataTool::Parse(brief, "time", time, 0);
    if (cntry != 0 && !ValidDate(time)) return which + " has the date " + std::to_string(time) + ", no calendar day";
  }
  return {};
}

// Reads what the slot's game file says of itself; none when there is no file or it
// cannot be read as a game (why says which).
std::optional<GameFacts> ReadFacts(int slot, const std::string& key, std::string* why) {
  const std::string name = DataManager::ChiefName(slot);
  FileText file = GameTool::LoadFile(name, key);
  if (file.Missing()) return std::nullopt;
  if (file.Damaged()) {
    *why = file.error;
    return std::nullopt;
  }
  std::string error;
  JsonObjectPtr doc = Json::ParseObject(file.text, &error);
  if (!doc) {
    *why = "not a JSON object: " + error;
    return std::nullopt;
  }
  error = DataManager::CheckChief(*doc);
  if (!error.empty()) {
    *why = error;
    return std::nullopt;
  }
  GameFacts facts;
  DataTool::Parse(doc.get(), "time", facts.time, 0);
  DataTool::Parse(doc.get(), "chose", facts.chose, 0);
  const JsonObject* master = doc->Find("cntry")->ObjectPtr()->Find("datas")->ObjectPtr()->Find(std::to_string(facts.chose))->ObjectPtr();
  DataTool::Parse(master, "rank", facts.rank, 0);
  facts.stamp = FileStamp(GameTool::FilePath(name));
  return facts;
}

}  // namespace

std::string DataManager::ReadBriefs(const std::string& text) {
  std::string error;
  JsonObjectPtr doc = Json::ParseObject(text, &error);
  if (!doc) return "not a JSON object: " + error;
  error = CheckBriefs(*doc);
  if (!error.empty()) return error;
  GameTool::Decode(doc.get(), "briefs", [] { return std::make_unique<BriefData>(); }, &briefs_);
  // A summary stored under one slot number describes that slot, whatever it says.
  for (auto& [slot, brief] : briefs_) brief->Index(slot);
  return {};
}

void DataManager::KeepBriefAside(const std::string& why) {
  const std::filesystem::path folder = std::filesystem::path(engine::Storage::Root()) / kFolder;
  // A copy kept aside earlier is never replaced.
  std::filesystem::path aside = folder / "brief.txt.bad";
  std::error_code ec;
  for (int n = 1; n < 1000 && std::filesystem::symlink_status(aside, ec).type() != std::filesystem::file_type::not_found; ++n) {
    aside = folder / ("brief.txt.bad." + std::to_string(n));
  }
  std::filesystem::rename(folder / "brief.txt", aside, ec);
  if (ec) {
    engine::Log::Error("the save summaries are damaged (" + why + ") and could not be kept aside (" + ec.message() +
                       "); they are rebuilt from the game files");
    return;
  }
  engine::Log::Error("the save summaries are damaged (" + why + "); they are kept as " + aside.string() +
                     " and rebuilt from the game files");
}

void DataManager::RebuildBriefs() {
  briefs_ = {};
  for (int slot = 0; slot < SlotCount(); ++slot) {
    std::string why;
    std::optional<GameFacts> facts = ReadFacts(slot, key_, &why);
    if (!facts) {
      if (!why.empty()) engine::Log::Error("the game of slot " + std::to_string(slot) + " cannot be read (" + why + "); its summary stays empty and the file is left as it is");
      continue;
    }
    BriefData* brief = GetBrief(slot);
    brief->Cntry(facts->chose);
    brief->Time(facts->time);
    brief->Rank(facts->rank);
    brief->Stamp(facts->stamp);
    brief->Unlock(1);  // it was played, so it was open
    engine::Log::Warning("the summary of slot " + std::to_string(slot) + " is rebuilt from its game file");
  }
}

void DataManager::MatchBriefs() {
  for (auto& [slot, brief] : briefs_) {
    if (brief->Empty()) continue;  // a cleared slot may keep its old game file
    const std::string which = "the summary of slot " + std::to_string(slot);
    std::string why;
    std::optional<GameFacts> facts = ReadFacts(slot, key_, &why);
    if (!facts) {
      if (why.empty()) {
        engine::Log::Warning(which + " names a game whose file is missing; the slot is empty");
        brief->Refresh(0, 0, 0);
      }
      // An unreadable game keeps its summary: the slot stays used and refuses to load.
      continue;
    }
    if (brief->Time() == facts->time && brief->Cntry() == facts->chose) continue;
    engine::Log::Warning(which + " names " + std::to_string(brief->Time()) + " but its game file holds " +
                         std::to_string(facts->time) + "; the summary follows the file");
    brief->Cntry(facts->chose);
    brief->Time(facts->time);
    brief->Rank(facts->rank);
    brief->Stamp(facts->stamp);
  }
}

bool DataManager::LoadBrief() {
  briefs_ = {};
  FileText file = GameTool::LoadFile(kBriefName, key_);
  if (file.Missing()) {
    RebuildBriefs();
    return true;
  }
  std::string why = file.Damaged() ? file.error : ReadBriefs(file.text);
  if (!why.empty()) {
    KeepBriefAside(why);
    RebuildBriefs();
    return false;
  }
  MatchBriefs();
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

bool DataManager::Lock(std::string* error, bool* busy) {
  if (busy) *busy = false;
  std::string why;
  if (!GameTool::AddFolder(kFolder, &why)) {
    if (error) *error = "the save folder cannot be made: " + why;
    return false;
  }
  const std::string folder = StorageTool::DefaultPath() + std::string(kFolder);
  if (!lock_.Acquire(folder + "/lock", &why, busy)) {
    if (error) *error = why;
    return false;
  }
  // No other writer can be at work now and this one's work has landed, so any
  // temporary file is a killed one's.
  engine::FileWorker::Shared().Wait();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string file = entry.path().filename().string();
    if (file.find(".txt.tmp.") != std::string::npos) std::filesystem::remove(entry.path(), ec);
  }
  return true;
}

void DataManager::Unlock() {
  engine::FileWorker::Shared().Wait();
  lock_.Release();
}

bool DataManager::HasChief(int slot) {
  engine::FileWorker::Shared().Wait();
  std::error_code ec;
  return std::filesystem::exists(GameTool::FilePath(ChiefName(slot)), ec);
}

void DataManager::Fail(std::string why) {
  engine::Log::Error(why);
  last_error_ = std::move(why);
}

JsonObjectPtr DataManager::PackBriefs() const {
  auto doc = JsonObject::Make();
  GameTool::Encode(doc.get(), "briefs", briefs_);
  return doc;
}

bool DataManager::Write(std::string_view name, const std::string& text) {
  std::string error;
  if (!GameTool::AddFolder(kFolder, &error)) {
    Fail("the save folder cannot be made: " + error);
    return false;
  }
  if (GameTool::SaveFile(name, key_, text, &error)) return true;
  Fail("writing " + std::string(name) + " failed: " + error);
  return false;
}

bool DataManager::SaveBrief() { return Write(kBriefName, Json::Write(JsonValue(PackBriefs()))); }

engine::Routine DataManager::SaveBrief(Done done) {
  JsonObjectPtr doc = PackBriefs();
  co_yield engine::NextFrame();
  std::string text = Json::Write(JsonValue(doc));
  co_yield engine::NextFrame();
  // Written and synced by the file worker; the frames go on meanwhile.
  std::string error;
  if (!GameTool::AddFolder(kFolder, &error)) {
    Fail("the save folder cannot be made: " + error);
    if (done) done(false);
    co_return;
  }
  const std::shared_ptr<const engine::FileWorker::Job> job = GameTool::SaveFileLater(kBriefName, key_, text, &error);
  while (job && !job->Done()) co_yield engine::NextFrame();
  const bool ok = job && job->Ok();
  if (!ok) Fail("writing " + std::string(kBriefName) + " failed: " + (job ? job->Error() : error));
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
  for (const Registry& registry : kRegistries) {
    const JsonValue* datas = doc.Find(registry.member)->ObjectPtr()->Find("datas");
    const std::string member(registry.member);
    if (!datas || !datas->IsObject()) return "\"" + member + "\" holds no \"datas\" object";
    for (const auto& [name, unit] : *datas->ObjectPtr()) {
      int key = 0;
      if (!DataTool::ParseInt(name, key)) return "\"" + member + "\" holds \"" + name + "\", which is no id";
      const std::string which = "unit " + name + " of \"" + member + "\"";
      if (!unit.IsObject()) return which + " is not an object";
      const JsonValue* own = unit.ObjectPtr()->Find(registry.id);
      int id = 0;
      if (!own || !DataTool::ParseInt(own->Text(), id) || id != key) {
        return which + " does not carry its own " + std::string(registry.id) + " " + name;
      }
    }
  }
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

// Reads the document into a root of its own, so nothing of the running game is touched:
// empty when it reads without a logged fault into a game the tables can play, else why not.
static std::string TryGame(const JsonObject& doc) {
  std::vector<std::string> faults;
  {
    // The lines are told once, in the reason; a sound document logs nothing here.
    engine::LogCapture capture;
    auto fresh = std::make_unique<ChiefData>();
    fresh->Init(&doc);
    faults = capture.Texts(engine::LogLevel::Error);
    if (faults.empty() && (!fresh->Master() || fresh->Master()->Name().empty())) {
      return "the player's country " + std::to_string(fresh->Chose()) + " is not in the tables";
    }
  }
  if (faults.empty()) return {};
  std::string why = faults.front();
  if (faults.size() > 1) why += " (and " + std::to_string(faults.size() - 1) + " more)";
  return why;
}

SlotLoad DataManager::LoadChief(int slot) {
  last_error_.clear();
  if (slot < 0 || slot >= SlotCount()) {
    last_error_ = "there is no save slot " + std::to_string(slot) + "; the slots are 0 to " + std::to_string(SlotCount() - 1);
    engine::Log::Warning(last_error_);
    return SlotLoad::Refused;
  }
  const std::string name = ChiefName(slot);
  const std::string which = "the game of slot " + std::to_string(slot);
  FileText file = GameTool::LoadFile(name, key_);
  if (file.Missing()) return SlotLoad::Missing;
  if (file.Damaged()) {
    Fail(which + " cannot be read: " + file.error);
    return SlotLoad::Damaged;
  }
  std::string error;
  JsonObjectPtr doc = Json::ParseObject(file.text, &error);
  if (!doc) {
    Fail(which + " is not a JSON object: " + error);
    return SlotLoad::Damaged;
  }
  // The text is not needed once parsed; clear() alone would keep its memory while the
  // document is read into the game twice.
  std::string().swap(file.text);
  error = CheckChief(*doc);
  if (error.empty()) error = TryGame(*doc);
  if (!error.empty()) {
    Fail(which + " is damaged: " + error);
    return SlotLoad::Damaged;
  }
  // The same document read once more, now into the root: it reads the same way.
  chief_->Init(doc.get());
  ++generation_;
  if (chief_->Index() != slot) {
    // Later saves go where the game came from.
    engine::Log::Warning(which + " says it is of slot " + std::to_string(chief_->Index()) + "; it stays in slot " + std::to_string(slot));
    chief_->Index(slot);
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

bool DataManager::UsableTable(const JsonObject& table) {
  int index = -1;
  int cntry = 0;
  int time = 0;
  DataTool::Parse(&table, "index", index, -1);
  DataTool::Parse(&table, "cntry", cntry, 0);
  DataTool::Parse(&table, "time", time, 0);
  if (index < 0 || index >= ConfManager::Instance().GetConstInt("ArchiveTotalCount")) {
    Fail("a new game needs a save slot; " + std::to_string(index) + " is none");
    return false;
  }
  if (!ConfManager::Instance().CntryItems.Has(cntry)) {
    Fail("a new game needs a country of the tables; " + std::to_string(cntry) + " is none");
    return false;
  }
  if (!ValidDate(time)) {
    Fail("a new game needs a start date; " + std::to_string(time) + " is no calendar day");
    return false;
  }
  return true;
}

bool DataManager::CreateChief(const JsonObject& table) {
  last_error_.clear();
  if (!UsableTable(table)) return false;
  chief_->Create(table);
  ++generation_;
  return SaveChief();
}

bool DataManager::SyncCreate(const JsonObject& table) { return CreateChief(table); }

engine::Routine DataManager::CreateChief(const JsonObject& table, Done done) {
  last_error_.clear();
  if (!UsableTable(table)) {
    if (done) done(false);
    co_return;
  }
  chief_->Create(table);
  ++generation_;
  co_yield engine::NextFrame();
  bool ok = false;
  co_yield SaveChief([&ok](bool saved) { ok = saved; });
  if (done) done(ok);
}

engine::RoutineHandle DataManager::AsyncCreate(const JsonObject& table, engine::Component& host, Done done) {
  return host.StartRoutine(CreateChief(table, std::move(done)));
}

BriefData DataManager::MarkBrief() {
  const BriefData* brief = GetBrief(chief_->Index());
  return brief ? *brief : BriefData();
}

bool DataManager::RefreshBrief() {
  BriefData* brief = GetBrief(chief_->Index());
  if (!brief) {
    Fail("the game's save slot " + std::to_string(chief_->Index()) + " does not exist; nothing is saved");
    return false;
  }
  const CntryData* master = chief_->Master();
  brief->Refresh(chief_->Chose(), chief_->Today(), master ? master->Rank() : 0);
  return true;
}

void DataManager::RestoreBrief(const BriefData& before) {
  // The summary announced a save that did not reach the game file: it names the game
  // the file still holds again.
  if (BriefData* brief = GetBrief(before.Index())) *brief = before;
}

bool DataManager::SaveChief() {
  last_error_.clear();
  const BriefData before = MarkBrief();
  if (!RefreshBrief()) return false;
  const bool brief_ok = SaveBrief();
  const std::string text = Json::Write(JsonValue(chief_->Pack()));
  const bool chief_ok = Write(ChiefName(chief_->Index()), text);
  if (!chief_ok) RestoreBrief(before);
  return brief_ok && chief_ok;
}

bool DataManager::SyncSave() { return SaveChief(); }

engine::Routine DataManager::SaveChief(Done done) {
  last_error_.clear();
  const BriefData before = MarkBrief();
  if (!RefreshBrief()) {
    if (done) done(false);
    co_return;
  }
  // The slot and the date are taken now. The saving screen holds the game, but should
  // a game be loaded or a day pass in the frames in between (the summary's among them),
  // this save is abandoned rather than writing a document of two games.
  const int slot = chief_->Index();
  const int date = chief_->Today();
  const int generation = generation_;
  auto changed = [this, slot, date, generation, &before] {
    if (chief_->Index() == slot && chief_->Today() == date && generation_ == generation) return false;
    Fail("the game changed while slot " + std::to_string(slot) + " was being saved; the save is abandoned");
    RestoreBrief(before);
    return true;
  };
  bool brief_ok = false;
  co_yield SaveBrief([&brief_ok](bool saved) { brief_ok = saved; });
  if (changed()) {
    if (done) done(false);
    co_return;
  }
  ChiefWriter writer(*chief_);
  while (!writer.Step(Clock::now() + kFrameBudget)) {
    co_yield engine::NextFrame();
    if (changed()) {
      if (done) done(false);
      co_return;
    }
  }
  // Its pieces are read in turn; the kept texts among them are held by the document, so
  // they stay as they were until it is dropped.
  const Json::TextBuffer document = writer.Take();
  co_yield engine::NextFrame();
  if (changed()) {
    if (done) done(false);
    co_return;
  }

  // Encrypted and written a slice at a time into the temporary file; the old game
  // file stays as it was until the file worker renames the whole new one over it.
  // Stopping the routine before the file is whole destroys the writer, which removes
  // the temporary file.
  const std::string name = ChiefName(slot);
  auto fail = [this, &name, &before](const std::string& why) {
    Fail("writing " + name + " failed: " + why);
    RestoreBrief(before);
  };
  std::string error;
  if (!GameTool::AddFolder(kFolder, &error)) {
    fail("the save folder cannot be made: " + error);
    if (done) done(false);
    co_return;
  }
  // Shared with the file worker, which writes it, syncs it and renames it.
  const auto file = std::make_shared<engine::AtomicFileWriter>();
  bool ok = file->Open(StorageTool::DefaultPath() + name + ".txt", &error);
  // One cipher context serves the whole file. The slices' Base64 text is written into a
  // buffer (never zero-filled first); a full buffer goes to the worker, which writes it
  // while the next one fills, so the kernel's copy into the file is off the frames too.
  SecretTool::Encryptor encryptor;
  constexpr std::size_t kRoom = kSlicesPerWrite * SecretTool::Encryptor::Room(kCipherSlice);
  struct Buffer {
    std::shared_ptr<char[]> text;
    std::shared_ptr<const engine::FileWorker::Job> write;  // while the worker has it
  };
  std::array<Buffer, kWriteBuffers> buffers;
  std::size_t current = 0;
  char* end = nullptr;  // where the current buffer's text ends; null until one is free
  auto hand_over = [&] {
    Buffer& b = buffers[current];
    const std::string_view text(b.text.get(), static_cast<std::size_t>(end - b.text.get()));
    b.write = engine::FileWorker::Shared().Run(
        [file, held = b.text, text](std::string* why) { return file->Append(text, why); });
    current = (current + 1) % buffers.size();
    end = nullptr;
  };
  ok = ok && encryptor.Start(key_, &error);
  // The document's pieces in turn: the number of the one being encrypted, and its rest.
  const std::size_t pieces = document.PieceCount();
  std::size_t piece = 0;
  std::string_view rest = document.Piece(0);
  bool whole = false;
  while (ok && !whole) {
    const auto until = Clock::now() + kFrameBudget;
    // The text encrypted since the clock was last read: a slice's worth, across pieces.
    std::size_t sliced = 0;
    for (;;) {
      if (!end) {
        Buffer& b = buffers[current];
        // The worker is behind: the next frame comes back for the buffer.
        if (b.write && !b.write->Done()) break;
        if (b.write && !b.write->Ok()) {
          ok = false;
          error = b.write->Error();
          break;
        }
        if (!b.text) b.text = std::make_shared_for_overwrite<char[]>(kRoom);
        b.write = nullptr;
        end = b.text.get();
      }
      const std::string_view slice = rest.substr(0, kCipherSlice - sliced);
      const bool last = slice.size() == rest.size() && piece + 1 == pieces;
      if (buffers[current].text.get() + kRoom - end <
          static_cast<std::ptrdiff_t>(SecretTool::Encryptor::Room(slice.size()) + SecretTool::Encryptor::kFinishRoom)) {
        hand_over();
        if (Clock::now() >= until) break;
        continue;
      }
      if (!slice.empty()) end = encryptor.Add(slice, end, &error);
      if (end && last) end = encryptor.Finish(end, &error);
      ok = end != nullptr;
      if (ok && last) {
        hand_over();
        whole = true;
      }
      if (!ok || whole) break;
      rest.remove_prefix(slice.size());
      if (rest.empty()) rest = document.Piece(++piece);
      sliced += slice.size();
      if (sliced < kCipherSlice) continue;
      sliced = 0;
      if (Clock::now() >= until) break;
    }
    if (!ok) break;
    co_yield engine::NextFrame();
    if (changed()) {
      if (done) done(false);
      co_return;
    }
  }
  if (ok) {
    // The file is whole once the worker has written it: it syncs it and renames it over
    // the old one while the frames go on (a failed write gives its reason here). The
    // save is then complete whatever the game does meanwhile, so its outcome is waited
    // for rather than abandoned.
    const std::shared_ptr<const engine::FileWorker::Job> commit =
        engine::FileWorker::Shared().Run([file](std::string* why) { return file->Commit(why); });
    while (!commit->Done()) co_yield engine::NextFrame();
    ok = commit->Ok();
    if (!ok) error = commit->Error();
  }
  if (!ok) fail(error);
  if (done) done(brief_ok && ok);
}

engine::RoutineHandle DataManager::AsyncSave(engine::Component& host, Done done) {
  return host.StartRoutine(SaveChief(std::move(done)));
}
