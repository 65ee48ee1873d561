/*
 * Plays a match line by line or in one go and books its result once. A session travels from the
 * opening screen to the viewer through a one-place slot, filled by Hand and emptied by Take.
 * NextLine pulls the commentary, FinishSilently plays whatever is left, and Settle calls it before
 * OnSettle, so a result is never booked from a half-played match. DualSession adds the competition
 * matches, checking the matchday both when made and when settled.
 */
#include "screens/match/FightSession.h"

#include <utility>

#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "screens/common/ScreenData.h"
#include "world/ChiefData.h"
#include "world/match/GroupData.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/match/ScriptedAnswerer.h"
#include "world/match/StepData.h"

namespace {
std::shared_ptr<FightSession>& Handed() {
  static std::shared_ptr<FightSession> slot;
  return slot;
}
}  // namespace

// Replaces a session still waiting in the slot, so at most one is pending.
void FightSession::Hand(std::shared_ptr<FightSession> session) { Handed() = std::move(session); }
// Empties the slot while reading it; a second call returns null.
std::shared_ptr<FightSession> FightSession::Take() { return std::exchange(Handed(), nullptr); }

// Starts the fight on first use only; made_ keeps later calls on the same sequence.
LineSeq& FightSession::Lines() {
  if (!made_) {
    made_ = true;
    lines_ = Fight().Start(FightCorouOpen);
  }
  return lines_;
}

// pulled_ is set before the first pull, since from then on the match is under way and
// FinishSilently must continue it instead of starting it over.
bool FightSession::NextLine() {
  if (played_) return false;
  pulled_ = true;
  if (Lines().Next()) return true;
  played_ = true;
  return false;
}

void FightSession::FinishSilently() {
  if (played_) return;
  FightData& fight = Fight();
  if (pulled_) {
    // Closing the commentary lets the next pull run the rest of the match at once.
    if (fight.corou_flag == FightCorouOpen) fight.corou_flag = FightCorouClose;
    lines_.Drain();
  } else {
    // No line was pulled, so any prepared sequence is dropped and the fight is played directly
    // without commentary.
    lines_ = LineSeq();
    fight.Start();
  }
  played_ = true;
}

bool FightSession::Settle() {
  if (settled_) return false;
  // Set before the work, so a call arriving during OnSettle returns false and cannot book the
  // result twice.
  settled_ = true;
  FinishSilently();
  OnSettle();
  return true;
}

// Checks competition, waiting matchday, group and both units in turn; the first failure puts its
// reason in why, if given, and returns null. The session owns its fight but only borrows the game,
// competition and stage, which must outlive it.
std::shared_ptr<DualSession> DualSession::Make(ChiefData& chief, const JsonObject* args, std::string* why) {
  auto fail = [why](std::string text) -> std::shared_ptr<DualSession> {
    if (why) *why = std::move(text);
    return nullptr;
  };
  const int match_id = screen::ArgInt(args, "match", 0);
  MatchData* match = chief.MatchMgr().GetData(match_id);
  if (!match) return fail("names competition " + std::to_string(match_id) + ", which does not exist");
  const int step_no = screen::ArgInt(args, "step", 0);
  StepData* step = ScriptedAnswerer::WaitingStep(chief, *match, step_no);
  if (!step) return fail("names stage " + std::to_string(step_no) + " of competition " + std::to_string(match_id) +
                         ", which has no matchday waiting today");
  GroupData* group = step->Group(screen::ArgInt(args, "group", 0));
  GroupUnit* side1 = group ? group->Unit(screen::ArgInt(args, "unit1", 0)) : nullptr;
  GroupUnit* side2 = group ? group->Unit(screen::ArgInt(args, "unit2", 0)) : nullptr;
  if (!side1 || !side2) return fail("names a group or table entry that does not exist");
  auto s = std::make_shared<DualSession>();
  s->chief_ = &chief;
  s->match_ = match;
  s->step_ = step;
  s->step_no_ = step_no;
  s->flag = screen::ArgBool(args, "flag");
  s->fight_ = std::make_unique<MatchFightData>(*match, *step, *side1, *side2);
  return s;
}

std::string DualSession::Title() const {
  const MatchStep* row = match_->StepRow(step_->Step());
  return LanguageTool::Get(match_->Name()) + LanguageTool::Get(row ? row->name : std::string());
}

void DualSession::OnSettle() {
  // The matchday may have been settled meanwhile by nothing else but a damaged queue;
  // then playing it again would book the match twice.
  StepData* step = ScriptedAnswerer::WaitingStep(*chief_, *match_, step_no_);
  // Compares with the stage found in Make: another stage, or none, means the result is logged and
  // left unbooked.
  if (step != step_) {
    engine::Log::Warning("the followed match of competition " + std::to_string(match_->ID()) +
                         " found its matchday settled already");
    return;
  }
  ScriptedAnswerer::SettleFight(*match_, *step_, fight_.get(), flag);
}
