// A coach: a person with a coach kind, a preferred formation, four abilities, a market
// price and a post (which team of which club or country he coaches, at what yearly
// wage, for how many days). The registry lets every coach age, serve and renew or lose
// his contract each day, and removes those who retire.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include <string>

#include "world/people/FigureData.h"
#include "world/people/TeachData.h"

class ClubData;
struct CoachKind;
struct FigureKind;

// Coach states: the bare value, without a day count.
enum CoachStateEnum { CoachStateRetire = 0, CoachStateFree = 1, CoachStateContract = 2 };
// Ability keys; 5 is the person's ambition.
enum CoachPropEnum { CoachPropAttack = 1, CoachPropDefend = 2, CoachPropFoster = 3, CoachPropAdmin = 4, CoachPropAmbit = 5 };
// Owner kinds of a post (also of teams).
enum TeamMainEnum { TeamMainNone = 0, TeamMainClub = 1, TeamMainCntry = 2 };

class CoachData final : public FigureData {
 public:
  explicit CoachData(ChiefData* main);

  void Init(int id, int pa, std::string name, int icon, int kind, int city, int cntry, int birth, int forma,
            float attack, float defend, float foster, float admin, float ambit);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;
  void NextDay() override { DayStep(FigureDay::Of(*Main(), FigureKindCoach)); }
  // The day step with the day looked up by the registry's pass, in two parts (see
  // PassFigureDay): DayCount, then DayDue when DayCount answers false.
  void DayStep(const FigureDay& day) { StateUpd(day); }
  DayLeft DayCount(const FigureDay& day) {
    if (day.Over(birth_)) [[unlikely]] {
      state_ = CoachStateRetire;
      return DayLeft::kRetired;
    }
    // The usual day: a count that neither saturates nor makes the rest due, of a coach
    // who has not retired.
    const std::uint32_t next = static_cast<std::uint32_t>(teach_.Days()) + 1u;
    if (static_cast<std::int64_t>(next) < day.coach_below[teach_.Main() != TeamMainNone] &&
        state_ != CoachStateRetire) [[likely]] {
      teach_.CountTo(static_cast<int>(next));
      return DayLeft::kNone;
    }
    return DayCountRest(day);
  }
  void DayDue(const FigureDay& day) { StateDue(day, teach_.Main() != TeamMainNone); }
  // The passes from the next one on which, as he stands, DayCount only counts a day
  // (whatever his age: the registry watches births itself), none of them making his
  // post long; and that day step alone, for a day the registry knows it is all of it.
  std::int64_t CountingDays(const FigureDay& day) const {
    if (state_ == CoachStateRetire) return 0;
    const bool posted = teach_.Main() != TeamMainNone;
    std::int64_t below = day.coach_below[posted];
    if (posted) below = std::min<std::int64_t>(below, ::TeachData::LongDays());
    const std::int64_t next = static_cast<std::int64_t>(static_cast<std::uint32_t>(teach_.Days())) + 1;
    return below > next ? below - next : 0;
  }
  void CountDay() { teach_.CountDay(); }

  void AttachData() override;
  void DetachData() override;
  void DealFoster() override;
  void CalcAbility() override;
  // Counts the changes of any coach's ability, so that what is derived from those of
  // many knows when to derive it again.
  static std::uint64_t AbilityChanges() { return ability_changes_; }
  float GetProp(int key) const override {
    switch (key) {
      case CoachPropAttack: return attack_;
      case CoachPropDefend: return defend_;
      case CoachPropFoster: return foster_;
      case CoachPropAdmin: return admin_;
      default: return 0.0f;
    }
  }
  void AddProp(int key, float value) override;

  void CalcPrice();
  // The break fee of his post.
  int TrfCost() const;
  // What a team of one kind at one team standard asks of a coach and pays him, read of
  // the tables once for a walk over many coaches.
  struct TeachTerms {
    int team_std = 0;
    float divisor = 0.0f;  // the kind's coach standard times the team standard
  };
  static TeachTerms Terms(int team_std, int team_kind);
  // The yearly wage he asks of a team of that kind at that team standard; the largest
  // int when the kind's coach standard or the team standard gives no divisor.
  int TeachWage(int team_std, int team_kind) const { return TeachWage(Terms(team_std, team_kind)); }
  int TeachWage(const TeachTerms& terms) const;
  // Whether a wage can be asked at all for that team standard and kind.
  static bool CanWage(int team_std, int team_kind);
  bool CanTeach(const ::ClubData* club, int kind) const;
  bool CanTeach(const ::CntryData* cntry, int kind) const;
  // The same for a country whose standard and kind gave the terms.
  bool CanTeach(const TeachTerms& terms) const;
  void DealTeach(::ClubData* data, int kind, int wage);
  void DealTeach(::CntryData* data, int kind, int wage);
  void DoLeave();
  void DoLeave(::ClubData* data);
  void DoLeave(::CntryData* data);
  void GrowHandle(float std);
  // The same with the kind row of its people and the day looked up once by the caller,
  // for a walk over many.
  void GrowHandle(float std, const FigureKind& kind, int today);
  void StateUpd() { StateUpd(FigureDay::Of(*Main(), FigureKindCoach)); }
  // Most days only count a day at the post: that stays inline, the rest is StateDue's.
  // Counted (see Moves): it is a step outside the registry's pass.
  void StateUpd(const FigureDay& day) {
    ++moves_;
    if (DayCount(day) == DayLeft::kDue) DayDue(day);
  }
  // Counts what changes any coach's day step outside his registry's pass: a step of his
  // own, an identity given anew (his Init).
  static std::uint64_t Moves() { return moves_; }

  int Kind() const { return kind_; }
  int StateEnum() const { return state_; }
  int Forma() const { return forma_; }
  int Price() const { return price_; }
  int Attack() const;
  int Defend() const;
  int Foster() const;
  int Admin() const;
  float RawFoster() const { return foster_; }
  const CoachKind* KindRow() const;
  // AddProp, CalcAbility and CalcPrice with the kind's row read once by the caller.
  void AddProp(int key, float value, const CoachKind* row);
  void CalcAbility(const CoachKind* row);
  void CalcPrice(const CoachKind* row);

  // Declared last: the name is also the name of the class it returns.
  ::TeachData& TeachData() { return teach_; }
  const ::TeachData& TeachData() const { return teach_; }

 private:
  static inline std::uint64_t ability_changes_ = 0;
  static inline std::uint64_t moves_ = 0;
  // The rest of the day step once his days may call for retirement or renewal.
  void StateDue(const FigureDay& day, bool posted);
  // DayCount on any other day than the usual one.
  DayLeft DayCountRest(const FigureDay& day);
  // Links or unlinks the team of the post; false when the post names no team.
  bool SetTeamCoach(int coach) const;

  int kind_ = 0;
  int forma_ = 0;
  int price_ = 0;
  float attack_ = 0.0f;
  float defend_ = 0.0f;
  float foster_ = 0.0f;
  float admin_ = 0.0f;
  ::TeachData teach_;
  // The texts of the members from "id" to "ambit" and of those from "kind" to "admin".
  KeptHead head_run_;
  Json::MemberRun<int, int, float, float, float, float> tail_run_;
};
