// A footballer: a person with a club, a position, four attributes from 0 to 100, a
// current ability computed from them, a market price and a contract state that
// advances day by day until he retires.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "world/people/FigureData.h"
#include "world/people/FigureTool.h"

class ClubData;
struct FigureKind;
struct PlayerPlace;

// Player states, packed with their day count as state × PlayerStateStd + days.
enum PlayerStateEnum { PlayerStateRetire = 0, PlayerStateFree = 1, PlayerStateSell = 2, PlayerStateContract = 3 };
// Attribute keys; 5 is the person's ambition.
enum PlayerPropEnum { PlayerPropAttack = 1, PlayerPropDefend = 2, PlayerPropPhysic = 3, PlayerPropSpirit = 4, PlayerPropAmbit = 5 };

class PlayerData final : public FigureData {
 public:
  explicit PlayerData(ChiefData* main);

  void Init(int id, int pa, std::string name, int icon, int club, int city, int cntry, float attack, float defend,
            float physic, float spirit, float ambit, int other, int birth, int place);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;
  void NextDay() override { DayStep(FigureDay::Of(*Main(), FigureKindPlayer)); }
  // The day step with the day looked up by the registry's pass, in two parts (see
  // PassFigureDay): DayCount, then DayDue when DayCount answers false.
  void DayStep(const FigureDay& day) { StateUpd(day); }
  DayLeft DayCount(const FigureDay& day) {
    if (day.Over(birth_)) [[unlikely]] {
      state_ = 0;
      return DayLeft::kRetired;
    }
    // The usual day: a count in a state other than retired whose days do not run out.
    const std::uint32_t next = static_cast<std::uint32_t>(state_) + 1u;
    if (static_cast<std::int64_t>(next) < day.player_below[next / FigureTool::PlayerStateStd]) [[likely]] {
      state_ = static_cast<int>(next);
      return DayLeft::kNone;
    }
    return DayCountRest(day);
  }
  // DayCount's usual day alone, for a day on which the registry knows it is his whole
  // step.
  void CountDay() { state_ = static_cast<int>(static_cast<std::uint32_t>(state_) + 1u); }
  void DayDue(const FigureDay& day) { StateDue(day, StateEnum()); }

  void AttachData() override;
  void DetachData() override;
  void DealFoster() override;
  void CalcAbility() override;
  // Counts the changes of any player's ability or birth date, so that what is derived
  // from those of many players knows when to derive it again.
  static std::uint64_t ProfileChanges() { return profile_changes_; }
  // The same for any player's club or price.
  static std::uint64_t TradeChanges() { return trade_changes_; }
  // Asks ahead for the memory that a transfer weighing reads of him (state, ability,
  // club and price), so that many players' can come in together.
  void PrefetchTrade() const {
    __builtin_prefetch(&state_);
    __builtin_prefetch(&ca_);
    __builtin_prefetch(&club_);
  }
  // Where his packed state (FigureData::State) is kept, for a loop that reads many
  // players' at once.
  const int* StateAt() const { return &state_; }
  // Asks ahead for the whole record, for a walk over many players that reads most of it
  // (the monthly growth).
  void PrefetchAll() const {
    const char* at = reinterpret_cast<const char*>(this);
    for (std::size_t off = 0; off < sizeof(PlayerData); off += 64) __builtin_prefetch(at + off);
  }
  float GetProp(int key) const override {
    switch (key) {
      case PlayerPropAttack: return attack_;
      case PlayerPropDefend: return defend_;
      case PlayerPropPhysic: return physic_;
      case PlayerPropSpirit: return spirit_;
      default: return 0.0f;
    }
  }
  void AddProp(int key, float value) override;

  // Ability at a position: his own gives CA, another the weighted sum of that
  // position's ability weights, truncated (no position factor).
  int CalcAbility(int place) const;
  float GetAttack(int place) const;
  float GetDefend(int place) const;
  void CalcPrice();
  void GrowHandle(float std, float ratio);
  // What the growth reads of the configuration and the day, looked up once for a walk
  // over many players: the players' kind row, the day, and the rows of the positions met
  // (each looked up when first met; one without a row, or outside the few usual ones,
  // every time).
  struct GrowRows {
    const FigureKind* kind = nullptr;
    int today = 0;
    std::array<const PlayerPlace*, 16> places{};
  };
  // The same with those rows; kind must not be null.
  void GrowHandle(float std, float ratio, GrowRows& rows);
  void SetupClub(int id);
  void StartSell();
  void StopSell();
  void UpdCntry(::CntryData* cntry);
  void StateUpd() { StateUpd(FigureDay::Of(*Main(), FigureKindPlayer)); }
  // Most days only count a day: that stays inline, the rest is StateDue's.
  void StateUpd(const FigureDay& day) {
    if (DayCount(day) == DayLeft::kDue) DayDue(day);
    StateMoved();
  }

  int Club() const { return club_; }
  void Club(int value) {
    club_ = value;
    ++trade_changes_;
  }
  int Other() const { return other_; }
  void Other(int value) { other_ = value; }
  int Place() const { return place_; }
  int Price() const { return price_; }
  int StateEnum() const { return state_ / FigureTool::PlayerStateStd; }
  int StateDay() const { return state_ % FigureTool::PlayerStateStd; }
  int InjID() const;
  int InjDay() const;
  int Injury() const { return injury_; }
  int Attack() const;
  int Defend() const;
  int Physic() const;
  int Spirit() const;
  ::ClubData* ClubData() const;
  ::CntryData* OtherData() const;
  bool CanMaster() const;

 private:
  static inline std::uint64_t profile_changes_ = 0;
  static inline std::uint64_t trade_changes_ = 0;

  // The rest of the day step, in the state now, once its days may have run out.
  void StateDue(const FigureDay& day, int now);
  // DayCount on any other day than the usual one.
  DayLeft DayCountRest(const FigureDay& day);
  // Tells the registry that his state was set outside its day's pass.
  void StateMoved() const;
  const PlayerPlace* PlaceRow() const;
  // The place's row read once for a change and the figures that follow from it.
  void AddProp(int key, float value, const PlayerPlace* row);
  void CalcAbility(const PlayerPlace* row);
  void CalcPrice(const PlayerPlace* row);
  float Weighted(const PlayerPlace& weights, bool attack) const;
  void SetState(int kind);

  int club_ = 0;
  int other_ = 0;
  int place_ = 0;
  int price_ = 0;
  float attack_ = 0.0f;
  float defend_ = 0.0f;
  float physic_ = 0.0f;
  float spirit_ = 0.0f;
  int injury_ = 0;
  // The texts of the members from "id" to "ambit" but "ca" and "state", and of those
  // from "club" to "injury".
  DayHead head_run_;
  Json::MemberRun<int, int, int, float, float, float, float, int> tail_run_;
};
