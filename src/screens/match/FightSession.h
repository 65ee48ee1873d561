// A match followed on screen, shared by the screens that carry it (the match-day screen
// hands it to the live viewer; the friendlies reuse the viewer): the match, its
// commentary once started, and the guard that plays and settles it exactly once,
// however and whenever its screens are left.
#pragma once

#include <memory>
#include <string>

#include "framework/Json.h"
#include "world/match/FightData.h"
#include "world/match/LineSeq.h"

class ChiefData;
class MatchData;
class StepData;

class FightSession {
 public:
  virtual ~FightSession() = default;

  // The match handed to the live viewer that is being opened: the opener hands it
  // over, the viewer takes it in its opening (once).
  static void Hand(std::shared_ptr<FightSession> session);
  static std::shared_ptr<FightSession> Take();

  virtual FightData& Fight() = 0;
  // Competition and stage name, as the viewer's title shows them.
  virtual std::string Title() const = 0;

  // The commentary (mode 2), made on the first call.
  LineSeq& Lines();
  // The next line; false once the match has ended (it is then played).
  bool NextLine();
  const std::string& Line() const { return lines_.Current(); }
  // Plays what is left of the match without lines; nothing once it is played.
  void FinishSilently();
  bool Played() const { return played_; }
  // Plays what is left, then settles the match once; false when it was settled before.
  bool Settle();
  bool Settled() const { return settled_; }

  // The player's country plays this match.
  bool flag = false;

 protected:
  // What settling means for this kind of match (news, table, next date).
  virtual void OnSettle() = 0;

 private:
  LineSeq lines_;
  bool made_ = false;
  bool pulled_ = false;
  bool played_ = false;
  bool settled_ = false;
};

// The player's matchday of a "MatchDual" event.
class DualSession : public FightSession {
 public:
  // From the event's arguments; null (with the reason) when they name no waiting
  // matchday, stage, group or table entry.
  static std::shared_ptr<DualSession> Make(ChiefData& chief, const JsonObject* args, std::string* why);

  FightData& Fight() override { return *fight_; }
  std::string Title() const override;
  MatchFightData& Match() { return *fight_; }
  MatchData& Competition() const { return *match_; }
  StepData& Step() const { return *step_; }

 protected:
  void OnSettle() override;

 private:
  ChiefData* chief_ = nullptr;
  MatchData* match_ = nullptr;
  StepData* step_ = nullptr;
  int step_no_ = 0;
  std::unique_ptr<MatchFightData> fight_;
};
