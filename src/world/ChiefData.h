// The root of one game. It owns the calendar, the event queue and one registry for
// every kind of unit; it advances them in a fixed order each day, month and year,
// rebuilds the links between units after every creation and load, keeps the news log
// (filtered by the assistant) and raises the change notifications the HUD follows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/BaseData.h"
#include "framework/GameNotifyEvent.h"
#include "world/record/NoteData.h"
#include "world/union/UnionMgr.h"

class AreaMgr;
class AssistData;
class CityData;
class CityMgr;
class ClubData;
class ClubMgr;
class CntryData;
class CntryMgr;
class CoachMgr;
class ContMgr;
class FieldMgr;
class FigureData;
class JudgeMgr;
class MatchData;
class MatchMgr;
class MediaMgr;
class PlayerMgr;
class TimingData;
class TimingMgr;
class TyconData;
class TyconMgr;
class UnionData;
class WorldData;

class ChiefData : public BaseData {
 public:
  ChiefData();
  ~ChiefData() override;
  ChiefData(const ChiefData&) = delete;
  ChiefData& operator=(const ChiefData&) = delete;

  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  void Reset() override;
  // Rebuilds every derived link and id set between units.
  void RelateData();

  // A new game in place from "index", "cntry" and "time" (src/world/season/NewGame.cpp).
  void Create(const JsonObject& table);
  // The intakes of new people: at creation (init) and each year for the player's country.
  void NewPlayers(bool init);
  void NewCoachs(bool init);
  void NewJudges(bool init);

  void NextDay() override;
  void NextMonth() override;
  void NextYear() override;

  // News: the core form and the forms about a subject; the forms about clubs, people
  // and competitions are dropped when the assistant mutes their subject.
  void AppendNote(int time, std::string desc, std::vector<std::string> args);
  void AppendNote(std::string desc, std::vector<std::string> args);
  void AppendNote(const CntryData* data, std::string desc, std::vector<std::string> args);
  void AppendNote(const CityData* data, std::string desc, std::vector<std::string> args);
  void AppendNote(const TyconData* data, std::string desc, std::vector<std::string> args);
  void AppendNote(const ClubData* data, std::string desc, std::vector<std::string> args);
  void AppendNote(const FigureData* data, std::string desc, std::vector<std::string> args);
  void AppendNote(const MatchData* data, std::string desc, std::vector<std::string> args);

  // Queues a named event with its argument table for the shell.
  void QueueEvent(std::string_view name, JsonObjectPtr args);

  void DoRankChange(int value) { DoNotifyEvent(OnRankChange, value); }
  void DoEnvirChange(int value) { DoNotifyEvent(OnEnvirChange, value); }
  void DoMoneyChange(std::int64_t value) { DoNotifyEvent(OnMoneyChange, value); }
  void DoPowerChange(int value) { DoNotifyEvent(OnPowerChange, value); }
  void DoMatchChange(MatchData* value) { DoNotifyEvent(OnMatchChange, value); }
  void DoUnionChange(UnionData* value) { DoNotifyEvent(OnUnionChange, value); }
  void DoTimingChange(TimingData* value) { DoNotifyEvent(OnTimingChange, value); }
  void DoTipNotify(const std::string& value) { DoNotifyEvent(OnTipNotify, value); }

  GameNotifyEvent<int> OnRankChange;
  GameNotifyEvent<int> OnEnvirChange;
  GameNotifyEvent<std::int64_t> OnMoneyChange;
  GameNotifyEvent<int> OnPowerChange;
  GameNotifyEvent<MatchData*> OnMatchChange;
  GameNotifyEvent<UnionData*> OnUnionChange;
  GameNotifyEvent<TimingData*> OnTimingChange;
  GameNotifyEvent<std::string> OnTipNotify;
  GameNotifyEvent<const NoteData&> OnNoteAppend;

  int Index() const { return index_; }
  void Index(int value) { index_ = value; }
  int Chose() const { return chose_; }
  void Chose(int value) { chose_ = value; }
  int Guide() const { return guide_; }
  void Guide(int value) { guide_ = value; }
  // Hands out a new person id: the current counter, which then moves on.
  int Figure() { return figure_++; }
  // The next person id, without handing it out (for saving).
  int PeekFigure() const { return figure_; }
  // Today's date, yyyymmdd.
  int Today() const;
  // The latest news, at most NoteCountLimit of them, oldest first.
  const std::vector<NoteData>& Notes() const {
    TrimNotes();
    return notes_;
  }

  CntryData* Master() const { return master_; }
  WorldData* World() const { return world_.get(); }
  AssistData* Assist() const { return assist_.get(); }
  ::ContMgr& ContMgr() const { return *cont_mgr_; }
  ::AreaMgr& AreaMgr() const { return *area_mgr_; }
  ::CntryMgr& CntryMgr() const { return *cntry_mgr_; }
  ::UnionMgr& UnionMgr() const { return *union_mgr_; }
  ::CityMgr& CityMgr() const { return *city_mgr_; }
  ::ClubMgr& ClubMgr() const { return *club_mgr_; }
  ::FieldMgr& FieldMgr() const { return *field_mgr_; }
  ::MatchMgr& MatchMgr() const { return *match_mgr_; }
  ::MediaMgr& MediaMgr() const { return *media_mgr_; }
  ::TyconMgr& TyconMgr() const { return *tycon_mgr_; }
  ::PlayerMgr& PlayerMgr() const { return *player_mgr_; }
  ::CoachMgr& CoachMgr() const { return *coach_mgr_; }
  ::JudgeMgr& JudgeMgr() const { return *judge_mgr_; }
  ::TimingMgr& TimingMgr() const { return *timing_mgr_; }

 private:
  template <typename Hook>
  void Advance(Hook hook);

  int index_ = -1;
  int chose_ = 0;
  int guide_ = 0;
  int figure_ = 0;
  CntryData* master_ = nullptr;
  std::unique_ptr<WorldData> world_;
  std::unique_ptr<AssistData> assist_;
  std::unique_ptr<::ContMgr> cont_mgr_;
  std::unique_ptr<::AreaMgr> area_mgr_;
  std::unique_ptr<::CntryMgr> cntry_mgr_;
  std::unique_ptr<::UnionMgr> union_mgr_;
  std::unique_ptr<::CityMgr> city_mgr_;
  std::unique_ptr<::ClubMgr> club_mgr_;
  std::unique_ptr<::FieldMgr> field_mgr_;
  std::unique_ptr<::MatchMgr> match_mgr_;
  std::unique_ptr<::MediaMgr> media_mgr_;
  std::unique_ptr<::TyconMgr> tycon_mgr_;
  std::unique_ptr<::PlayerMgr> player_mgr_;
  std::unique_ptr<::CoachMgr> coach_mgr_;
  std::unique_ptr<::JudgeMgr> judge_mgr_;
  std::unique_ptr<::TimingMgr> timing_mgr_;
  // The news with, before notes_head_, those past the limit that are not yet dropped:
  // they go in one move once as many have gathered (or when the news are read), not
  // one move of all the others for each new item.
  void TrimNotes() const;
  static constexpr std::size_t kNotesSlack = 64;
  mutable std::vector<NoteData> notes_;
  mutable std::size_t notes_head_ = 0;
};
