// The default answers to the player's competition events, written once for the
// headless runner and for the screens' default actions: "MatchDual" plays the player's
// matchday silently, "RelayChose" signs the offered broadcaster, "MatchSetup" keeps the
// proposed share, and the other events are acknowledged.
#pragma once

#include <string>
#include <vector>

class ChiefData;
class EventData;
class MatchData;
class MatchFightData;
class StepData;

namespace ScriptedAnswerer {

// Answers one event; false when the event is not one of the competitions'.
bool Answer(ChiefData& chief, const EventData& event);
// Answers and removes every queued event, the ones its answers queue included
// (at most limit events, so a handler that keeps queueing cannot hold the caller).
int AnswerAll(ChiefData& chief, int limit = 10000);

// The player's matchday of a "MatchDual", played silently; a stage, group or entry the
// event names that does not exist settles the matchday without the player's match.
void SettleDual(ChiefData& chief, const EventData& event);

// The stage of the competition whose matchday waits for the player today, when it is
// `step`; null when that matchday was settled already or is not today's (an old or
// damaged save), so it is never settled twice.
StepData* WaitingStep(ChiefData& chief, MatchData& match, int step);
// The news entry's arguments of a followed match: competition, stage, both sides and
// the score, with the shoot-out goals in brackets ("2(4) : 2(3)").
std::vector<std::string> DualResult(const MatchFightData& fight);
// After the player's match was played: its news entry when the player's country
// played (flag), then the rest of the matchday and the edition's next date.
void SettleFight(MatchData& match, StepData& step, MatchFightData* fight, bool flag);

}  // namespace ScriptedAnswerer
