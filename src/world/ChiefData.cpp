/*
 * Holds the root of a running game and moves it through loading, saving and time. Init restores
 * the calendar first, then every registry, and finally calls RelateData, which turns the stored
 * ids into links between units. Pack writes the same keys back but leaves the links out, since
 * RelateData can derive them again. Advance walks the registries in one fixed order for a day, a
 * month or a year. The AppendNote forms filter news through the assistant's masks and end in one
 * core form that bounds the log and notifies listeners.
 */
#include "world/ChiefData.h"

#include "config/ConfManager.h"
#include "engine/Log.h"
#include "framework/DataTool.h"
#include "framework/DateMgr.h"
#include "framework/EventMgr.h"
#include "framework/GameToolSave.h"
#include "framework/SlicedWork.h"
#include "world/assist/AssistData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/club/MediaData.h"
#include "world/club/TyconData.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/timing/TimingData.h"
#include "world/people/CoachMgr.h"
#include "world/people/FigureData.h"
#include "world/people/JudgeMgr.h"
#include "world/people/PlayerMgr.h"
#include "world/place/CityData.h"
#include "world/place/FieldData.h"
#include "world/record/RecordTool.h"
#include "world/union/CntryData.h"
#include "world/union/ContData.h"
#include "world/union/WorldData.h"

// Each part receives this object while it is still being built. A part's constructor may keep the
// pointer, but it must not reach for registries declared after it, which do not exist yet.
ChiefData::ChiefData()
    : world_(std::make_unique<WorldData>(this)),
      assist_(std::make_unique<AssistData>(this)),
      cont_mgr_(std::make_unique<::ContMgr>(this)),
      area_mgr_(std::make_unique<::AreaMgr>(this)),
      cntry_mgr_(std::make_unique<::CntryMgr>(this)),
      union_mgr_(std::make_unique<::UnionMgr>()),
      city_mgr_(std::make_unique<::CityMgr>(this)),
      club_mgr_(std::make_unique<::ClubMgr>(this)),
      field_mgr_(std::make_unique<::FieldMgr>(this)),
      match_mgr_(std::make_unique<::MatchMgr>(this)),
      media_mgr_(std::make_unique<::MediaMgr>(this)),
      tycon_mgr_(std::make_unique<::TyconMgr>(this)),
      player_mgr_(std::make_unique<::PlayerMgr>(this)),
      coach_mgr_(std::make_unique<::CoachMgr>(this)),
      judge_mgr_(std::make_unique<::JudgeMgr>(this)),
      timing_mgr_(std::make_unique<::TimingMgr>(this)) {
  // Sized so that appending does not reallocate. The log holds at most the limit plus the larger
  // of the limit and the slack before it is trimmed: a limit of 100 peaks at 200 entries, and 265
  // are reserved. A negative limit counts as 0.
  const int limit = ConfManager::Instance().GetConstInt("NoteCountLimit");
  notes_.reserve(2 * static_cast<std::size_t>(std::max(limit, 0)) + kNotesSlack + 1);
}

// Defined here because the header only forward-declares the registries, and unique_ptr needs their
// complete types to delete them.
ChiefData::~ChiefData() = default;

int ChiefData::Today() const { return TimeMgr()->CurrentDate(); }

// Drops only the chosen country and the news; the registries keep their contents. The head is an
// index into notes_, so both have to be cleared together.
void ChiefData::Reset() {
  master_ = nullptr;
  notes_.clear();
  notes_head_ = 0;
}

void ChiefData::Init(const JsonObject* table) {
  Reset();
  union_mgr_->Init();
  // The calendar must be set before any club is decoded, because a club's impact is computed on
  // load from the current year.
  int time = 0;
  DataTool::Parse(table, "time", time, 0);
  TimeMgr()->Init(time);
  const JsonValue* event = table ? table->Find("event") : nullptr;
  EventMgr()->Init(event ? event->ObjectPtr() : nullptr);
  DataTool::Parse(table, "index", index_);
  DataTool::Parse(table, "chose", chose_);
  DataTool::Parse(table, "guide", guide_);
  DataTool::Parse(table, "figure", figure_);
  GameTool::Decode(table, "world", world_.get());
  GameTool::Decode(table, "assist", assist_.get());
  GameTool::Decode(table, "cont", cont_mgr_.get());
  GameTool::Decode(table, "area", area_mgr_.get());
  GameTool::Decode(table, "cntry", cntry_mgr_.get());
  GameTool::Decode(table, "city", city_mgr_.get());
  GameTool::Decode(table, "club", club_mgr_.get());
  GameTool::Decode(table, "field", field_mgr_.get());
  GameTool::Decode(table, "match", match_mgr_.get());
  GameTool::Decode(table, "media", media_mgr_.get());
  GameTool::Decode(table, "tycon", tycon_mgr_.get());
  GameTool::Decode(table, "player", player_mgr_.get());
  GameTool::Decode(table, "coach", coach_mgr_.get());
  GameTool::Decode(table, "judge", judge_mgr_.get());
  GameTool::Decode(table, "timing", timing_mgr_.get());
  // Reset left the head at 0, so every loaded item counts as live. The next append cuts a list
  // that is too long: with a limit of 100 and 130 loaded, it moves the head to 31.
  RecordTool::ReadList(table, "notes", notes_);
  // Linking waits until all registries are filled, because units look each other up by id across
  // them.
  RelateData();
  for (int id : cntry_mgr_->Datas().Keys()) {
    if (CntryData* cntry = cntry_mgr_->GetData(id)) cntry->Invite().Refresh(*cntry, false);
  }
}

// The keys must match those Init reads. The union registry has no key of its own: RelateData fills
// it from the world, continents, areas and countries.
JsonObjectPtr ChiefData::Pack() const {
  auto table = JsonObject::Make();
  table->Set("time", Today());
  table->Set("event", JsonValue(EventMgr()->Pack()));
  table->Set("index", index_);
  table->Set("chose", chose_);
  table->Set("guide", guide_);
  table->Set("figure", figure_);
  GameTool::Encode(table.get(), "world", world_.get());
  GameTool::Encode(table.get(), "assist", assist_.get());
  GameTool::Encode(table.get(), "cont", cont_mgr_.get());
  GameTool::Encode(table.get(), "area", area_mgr_.get());
  GameTool::Encode(table.get(), "cntry", cntry_mgr_.get());
  GameTool::Encode(table.get(), "city", city_mgr_.get());
  GameTool::Encode(table.get(), "club", club_mgr_.get());
  GameTool::Encode(table.get(), "field", field_mgr_.get());
  GameTool::Encode(table.get(), "match", match_mgr_.get());
  GameTool::Encode(table.get(), "media", media_mgr_.get());
  GameTool::Encode(table.get(), "tycon", tycon_mgr_.get());
  GameTool::Encode(table.get(), "player", player_mgr_.get());
  GameTool::Encode(table.get(), "coach", coach_mgr_.get());
  GameTool::Encode(table.get(), "judge", judge_mgr_.get());
  GameTool::Encode(table.get(), "timing", timing_mgr_.get());
  // Notes() trims first, so items already past the limit do not reach the save.
  RecordTool::WriteList(*table, "notes", Notes());
  return table;
}

void ChiefData::RelateData() {
  // A borrowed pointer into the country registry, looked up again here from the saved id. It is
  // null when no country has that id.
  master_ = cntry_mgr_->GetData(chose_);

  union_mgr_->Init();
  // The union registry is handed bare pointers; the units stay owned by world_ and their own
  // registries.
  union_mgr_->Append(world_.get());
  for (auto& [id, cont] : cont_mgr_->Datas()) union_mgr_->Append(cont.get());
  for (auto& [id, area] : area_mgr_->Datas()) union_mgr_->Append(area.get());

  // An id that names no unit is a fault of the tables or the save: the link is skipped
  // and reported, never followed.
  auto dangling = [](const std::string& what, int owner, int id) {
    engine::Log::Error(what + " " + std::to_string(owner) + " names " + std::to_string(id) + ", which does not exist");
  };

  for (auto& [id, cntry] : cntry_mgr_->Datas()) {
    union_mgr_->Append(cntry.get());
    if (cntry->WorldUnion() >= 0) world_->MemberSet().Add(id);
    // A negative union id means the country belongs to none, which is no error. Country 7 with
    // continent 2 puts 7 into that continent's member set; with -1 it is skipped silently.
    if (cntry->ContUnion() >= 0) {
      if (ContData* cont = cont_mgr_->GetData(cntry->ContUnion())) {
        cont->MemberSet().Add(id);
      } else {
        dangling("country", id, cntry->ContUnion());
      }
    }
    if (cntry->AreaUnion() >= 0) {
      if (AreaData* area = area_mgr_->GetData(cntry->AreaUnion())) {
        area->MemberSet().Add(id);
      } else {
        dangling("country", id, cntry->AreaUnion());
      }
    }
  }
  for (auto& [id, city] : city_mgr_->Datas()) {
    if (CntryData* cntry = cntry_mgr_->GetData(city->Cntry())) {
      cntry->CitySet().Add(id);
    } else {
      dangling("city", id, city->Cntry());
    }
  }
  // Clubs, fields and people link themselves. A club, for one, tells its owner and adds its id to
  // the sets of its city and country.
  for (int id : club_mgr_->Datas().Keys()) {
    if (ClubData* club = club_mgr_->GetData(id)) club->AttachData();
  }
  for (int id : field_mgr_->Datas().Keys()) {
    if (FieldData* field = field_mgr_->GetData(id)) field->AttachData();
  }
  // A competition may belong to any kind of union, so this lookup needs the union registry
  // complete, countries included.
  for (auto& [id, match] : match_mgr_->Datas()) {
    if (UnionData* u = union_mgr_->GetData(match->Union())) {
      u->MatchSet().Add(id);
    } else {
      dangling("competition", id, match->Union());
    }
  }
  for (int id : player_mgr_->Datas().Keys()) {
    if (auto* p = player_mgr_->GetData(id)) p->AttachData();
  }
  for (int id : coach_mgr_->Datas().Keys()) {
    if (auto* p = coach_mgr_->GetData(id)) p->AttachData();
  }
  for (int id : judge_mgr_->Datas().Keys()) {
    if (auto* p = judge_mgr_->GetData(id)) p->AttachData();
  }
  for (auto& [id, tycon] : tycon_mgr_->Datas()) {
    if (CntryData* cntry = cntry_mgr_->GetData(tycon->Cntry())) {
      cntry->TyconSet().Add(id);
    } else {
      dangling("owner", id, tycon->Cntry());
    }
  }
}

// The order below is part of the rules: a registry sees those above it already advanced and those
// below it not yet. The calendar, the event queue and the assistant are not moved here.
template <typename Hook>
void ChiefData::Advance(Hook hook) {
  // A day played in slices may stop between two registries (and inside them).
  auto pass = [&hook](auto& member) {
    hook(member);
    // Code that runs during a pause may find the countries already on the new day and the clubs
    // still on the old one.
    SlicedWork::Yield();
  };
  pass(*world_);
  pass(*cont_mgr_);
  pass(*area_mgr_);
  pass(*cntry_mgr_);
  pass(*city_mgr_);
  pass(*club_mgr_);
  pass(*field_mgr_);
  pass(*match_mgr_);
  pass(*media_mgr_);
  pass(*tycon_mgr_);
  pass(*player_mgr_);
  pass(*coach_mgr_);
  pass(*judge_mgr_);
  pass(*timing_mgr_);
}

void ChiefData::NextDay() {
  Advance([](auto& member) { member.NextDay(); });
}

void ChiefData::NextMonth() {
  Advance([](auto& member) { member.NextMonth(); });
}

void ChiefData::NextYear() {
  Advance([](auto& member) { member.NextYear(); });
}

void ChiefData::AppendNote(int time, std::string desc, std::vector<std::string> args) {
  static const ConstIntRef kLimit("NoteCountLimit");
  const std::size_t keep = static_cast<std::size_t>(std::max(kLimit.Get(), 0));
  NoteData note(time, std::move(desc), std::move(args));
  // With a limit of 100, item 101 moves the head to 1, and item 200 moves it to 100, which
  // triggers the erase. With a limit of 10 the slack of 64 decides, so the erase comes at 74
  // items. A limit of 0 keeps nothing, yet listeners are still told.
  notes_.push_back(note);
  if (notes_.size() - notes_head_ > keep) notes_head_ = notes_.size() - keep;
  if (notes_head_ >= std::max(keep, kNotesSlack)) TrimNotes();
  // Listeners get the local copy, not the stored element, so a handler may read Notes() or append
  // more news without invalidating its reference.
  DoNotifyEvent(OnNoteAppend, note);
}

// Const because Notes() calls it while reading; the vector and its head are mutable for this
// reason.
void ChiefData::TrimNotes() const {
  if (notes_head_ == 0) return;
  notes_.erase(notes_.begin(), notes_.begin() + static_cast<std::ptrdiff_t>(std::min(notes_head_, notes_.size())));
  notes_head_ = 0;
}

void ChiefData::AppendNote(std::string desc, std::vector<std::string> args) {
  AppendNote(Today(), std::move(desc), std::move(args));
}

// Countries, cities and owners have no mask, so these forms ignore their subject.
void ChiefData::AppendNote(const CntryData*, std::string desc, std::vector<std::string> args) {
  AppendNote(Today(), std::move(desc), std::move(args));
}

void ChiefData::AppendNote(const CityData*, std::string desc, std::vector<std::string> args) {
  AppendNote(Today(), std::move(desc), std::move(args));
}

void ChiefData::AppendNote(const TyconData*, std::string desc, std::vector<std::string> args) {
  AppendNote(Today(), std::move(desc), std::move(args));
}

void ChiefData::AppendNote(const ClubData* data, std::string desc, std::vector<std::string> args) {
  // The mask holds levels, so one key mutes every club of that level. A null subject is not muted.
  if (data && assist_->MaskClubs().Has(data->Level())) return;
  AppendNote(Today(), std::move(desc), std::move(args));
}

void ChiefData::AppendNote(const FigureData* data, std::string desc, std::vector<std::string> args) {
  if (data) {
    const IdentSet* mask = nullptr;
    // The type picks the mask and the level is looked up in it. A figure of any other type has no
    // mask and is always reported.
    switch (data->Type()) {
      case 1: mask = &assist_->MaskPlayers(); break;
      case 2: mask = &assist_->MaskCoachs(); break;
      case 3: mask = &assist_->MaskJudges(); break;
      default: break;
    }
    if (mask && mask->Has(data->Level())) return;
  }
  AppendNote(Today(), std::move(desc), std::move(args));
}

void ChiefData::AppendNote(const MatchData* data, std::string desc, std::vector<std::string> args) {
  // Unlike clubs and people, competitions are muted one by one, by id.
  if (data && assist_->MaskMatchs().Has(data->ID())) return;
  AppendNote(Today(), std::move(desc), std::move(args));
}

void ChiefData::QueueEvent(std::string_view name, JsonObjectPtr args) {
  auto data = EventMgr()->Alloc();
  data->name = std::string(name);
  // A null argument table becomes an empty one, so the queued event always carries a table.
  data->args = args ? std::move(args) : JsonObject::Make();
  EventMgr()->Append(std::move(data));
}
