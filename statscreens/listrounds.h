// The list-rounds screen: the selected golfer's rounds on the selected course, a line each,
// with the statistics block and the handicaps below. No state outlives the screen.
#pragma once

namespace tlh {

// "List Rounds" of the Rounds menu, opened only when the golfer has rounds on the selected
// course. Alt P, B and D change the compare setting and Alt T the date window for the rest
// of the run; the course stepped to with Alt N is given back on leaving.
void ListRounds();

}  // namespace tlh
