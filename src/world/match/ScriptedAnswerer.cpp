/*
 * Works through the event queue without a player, giving each event a fixed answer. AnswerAll
 * takes the events one by one from the front and Answer picks the action by name. A matchday event
 * goes on to SettleDual, which checks that the stage is still waiting, plays the player's fight if
 * both table entries exist, and has SettleFight deal the matchday and move the stage on.
 */
#include "world/match/ScriptedAnswerer.h"

#include <cstdint>
#include <string>

#include "config/ConfManager.h"
#include "engine/Log.h"
#include "framework/DataTool.h"
#include "framework/EventData.h"
#include "framework/EventMgr.h"
#include "world/ChiefData.h"
#include "world/match/FightData.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"

namespace ScriptedAnswerer {

namespace {

int Arg(const EventData& event, const char* key) {
  int value = 0;
  DataTool::Parse(event.args.get(), key, value, 0);
  return value;
}

}  // namespace

// Returns the stage only if the competition is still running, the stage is its latest and not
// over, and its matchday is today. Dates are compared as mmdd, so 20240910 is matched as 910. The
// null test comes first because later tests use the stage.
StepData* WaitingStep(ChiefData& chief, MatchData& match, int step_no) {
  StepData* step = match.Step(step_no);
  if (!step || match.Over() >= 0 || step != &match.Steps().back() || step->IsOver() ||
      match.Date() != chief.Today() % 10000) {
    return nullptr;
  }
  return step;
}

std::vector<std::string> DualResult(const MatchFightData& fight) {
  const MatchStep* row = fight.match->StepRow(fight.step->Step());
  // Shoot-out goals follow in brackets: a 1-1 decided 4-3 reads "1(4) : 1(3)".
  std::string score = std::to_string(fight.side1_goal);
  if (fight.point_flag) score += "(" + std::to_string(fight.side1_point) + ")";
  score += " : " + std::to_string(fight.side2_goal);
  if (fight.point_flag) score += "(" + std::to_string(fight.side2_point) + ")";
  return {fight.match->Name(), row ? row->name : std::string(), fight.match->FightName(fight.side1->ID()), score,
          fight.match->FightName(fight.side2->ID())};
}

// A null fight means the matchday is dealt with no separate fight, and no note is written whatever
// flag says. The matchday is dealt before the stage moves on.
void SettleFight(MatchData& match, StepData& step, MatchFightData* fight, bool flag) {
  if (fight && flag) match.Main()->AppendNote(&match, "GameNote8011", DualResult(*fight));
  match.DualDeal(step, fight);
  match.StepNext(step);
}

void SettleDual(ChiefData& chief, const EventData& event) {
  MatchData* match = chief.MatchMgr().GetData(Arg(event, "match"));
  if (!match) {
    engine::Log::Warning("\"MatchDual\" names competition " + std::to_string(Arg(event, "match")) +
                         ", which does not exist");
    return;
  }
  // Only the waiting matchday of the running stage is settled, and only once.
  StepData* step = WaitingStep(chief, *match, Arg(event, "step"));
  if (!step) {
    engine::Log::Warning("\"MatchDual\" of competition " + std::to_string(match->ID()) + " has nothing to settle");
    return;
  }
  GroupData* group = step->Group(Arg(event, "group"));
  GroupUnit* side1 = group ? group->Unit(Arg(event, "unit1")) : nullptr;
  GroupUnit* side2 = group ? group->Unit(Arg(event, "unit2")) : nullptr;
  if (!side1 || !side2) {
    engine::Log::Warning("\"MatchDual\" of competition " + std::to_string(match->ID()) +
                         " names no table entry; the matchday is played without the player");
    SettleFight(*match, *step, nullptr, false);
  } else {
    MatchFightData fight(*match, *step, *side1, *side2);
    // The fight is played before SettleFight, which reads its goals for the note. It lives only in
    // this block.
    fight.Start();
    bool flag = false;
    DataTool::Parse(event.args.get(), "flag", flag, false);
    SettleFight(*match, *step, &fight, flag);
  }
}

// The result tells whether the event name is known, not whether anything was done: an event for a
// competition that does not exist still returns true.
bool Answer(ChiefData& chief, const EventData& event) {
  if (event.name == "MatchDual") {
    SettleDual(chief, event);
    return true;
  }
  if (event.name == "RelayChose") {
    if (MatchData* match = chief.MatchMgr().GetData(Arg(event, "match"))) {
      std::int64_t money = 0;
      DataTool::Parse(event.args.get(), "money", money, 0);
      match->RelaySign(ConfManager::Instance().RelayItem1s.Find(Arg(event, "relay")), money);
    }
    return true;
  }
  if (event.name == "MatchSetup") {
    if (MatchData* match = chief.MatchMgr().GetData(Arg(event, "id"))) match->SetupDiv(match->Undiv());
    return true;
  }
  // These two are known but call for no action.
  return event.name == "MatchStart" || event.name == "MatchOver";
}

// Since an answer can queue more events, limit is what guarantees an end. The result of Answer is
// not looked at, so unknown events are removed and counted too. A return value equal to limit can
// mean that events are still waiting.
int AnswerAll(ChiefData& chief, int limit) {
  int count = 0;
  ::EventMgr& events = *chief.EventMgr();
  while (count < limit && events.First()) {
    EventData* first = events.First();
    Answer(chief, *first);
    // Answers may queue further events behind this one; the answered one leaves first.
    events.Remove();
    ++count;
  }
  return count;
}

}  // namespace ScriptedAnswerer
