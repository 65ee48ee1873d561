// The default answers to the player's competition events, written once for the
// headless runner and for the screens' default actions: "MatchDual" plays the player's
// matchday silently, "RelayChose" signs the offered broadcaster, "MatchSetup" keeps the
// proposed share, and the other events are acknowledged.
#pragma once

class ChiefData;
class EventData;

namespace ScriptedAnswerer {

// Answers one event; false when the event is not one of the competitions'.
bool Answer(ChiefData& chief, const EventData& event);
// Answers and removes every queued event, the ones its answers queue included
// (at most limit events, so a handler that keeps queueing cannot hold the caller).
int AnswerAll(ChiefData& chief, int limit = 10000);

// The player's matchday of a "MatchDual", played silently; a stage, group or entry the
// event names that does not exist settles the matchday without the player's match.
void SettleDual(ChiefData& chief, const EventData& event);

}  // namespace ScriptedAnswerer
