// A referee: a person with a referee kind and four abilities. The registry lets every
// referee age each day and removes those who retire.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "world/people/FigureData.h"

struct FigureKind;
struct JudgeKind;

enum JudgeStateEnum { JudgeStateRetire = 0, JudgeStateActive = 1 };
// Ability keys; 5 is the person's ambition.
enum JudgePropEnum { JudgePropRegula = 1, JudgePropDecide = 2, JudgePropGovern = 3, JudgePropMoral = 4, JudgePropAmbit = 5 };

class JudgeData final : public FigureData {
 public:
  explicit JudgeData(ChiefData* main);

  void Init(int id, int pa, std::string name, int icon, int kind, int city, int cntry, int birth, float regula,
            float decide, float govern, float moral, float ambit);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;
  void NextDay() override { DayStep(FigureDay::Of(*Main(), FigureKindJudge)); }
  // The day step with the day looked up by the registry's pass: a referee's is all
  // DayCount (see PassFigureDay), which retires him once past the age.
  void DayStep(const FigureDay& day) { StateUpd(day); }
  DayLeft DayCount(const FigureDay& day) {
    if (day.Over(birth_)) [[unlikely]] {
      state_ = JudgeStateRetire;
      ++changes_;
    }
    return state_ == JudgeStateRetire ? DayLeft::kRetired : DayLeft::kNone;
  }
  // Counts the changes of any referee's birth date or state (his Init and his
  // retirement), so that the registry knows when what it keeps of them is out of date.
  static std::uint64_t Changes() { return changes_; }
  void DayDue(const FigureDay&) {}

  void AttachData() override;
  void DetachData() override;
  void DealFoster() override;
  void CalcAbility() override;
  float GetProp(int key) const override {
    switch (key) {
      case JudgePropRegula: return regula_;
      case JudgePropDecide: return decide_;
      case JudgePropGovern: return govern_;
      case JudgePropMoral: return moral_;
      default: return 0.0f;
    }
  }
  void AddProp(int key, float value) override;

  void GrowHandle(float std);
  // The same with the kind row of its people and the day looked up once by the caller,
  // for a walk over many.
  void GrowHandle(float std, const FigureKind& kind, int today);
  void StateUpd() { StateUpd(FigureDay::Of(*Main(), FigureKindJudge)); }
  void StateUpd(const FigureDay& day) { DayCount(day); }

  int Kind() const { return kind_; }
  int StateEnum() const { return state_; }
  int Regula() const;
  int Decide() const;
  int Govern() const;
  int Moral() const;
  const JudgeKind* KindRow() const;
  // AddProp and CalcAbility with the kind's row read once by the caller.
  void AddProp(int key, float value, const JudgeKind* row);
  void CalcAbility(const JudgeKind* row);

 private:
  static inline std::uint64_t changes_ = 0;

  int kind_ = 0;
  float regula_ = 0.0f;
  float decide_ = 0.0f;
  float govern_ = 0.0f;
  float moral_ = 0.0f;
  // The texts of the members from "id" to "ambit" and of those from "kind" to "moral".
  KeptHead head_run_;
  Json::MemberRun<int, float, float, float, float> tail_run_;
};
