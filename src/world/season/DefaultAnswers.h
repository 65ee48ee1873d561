// The answer each player event gets when no screen asks the player: what the event's
// screen does by default. The headless runner answers every event this way, and the
// window does for an event whose screen is not available, so both play the same game.
#pragma once

class ChiefData;
class EventData;

namespace DefaultAnswers {

// Answers one event (the caller removes it from the queue afterwards).
void Answer(ChiefData& root, const EventData& event);
// Answers and removes every queued event, the ones its answers queue included (at most
// limit, so answers that keep queueing cannot hold the caller): how many it answered.
int AnswerAll(ChiefData& root, int limit = 10000);

}  // namespace DefaultAnswers
