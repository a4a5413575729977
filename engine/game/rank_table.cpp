/*
 * Scans RankTable from the top; totals below 0 or above 999 get an empty title.
 */
#include "engine/game/rank_table.h"

namespace quorble {

std::string_view RankTitleFor(int points) {
  for (const RankRow& row : RankTable) {
    if (row.From <= points && points <= row.To) return row.Title;
  }
  return {};
}

}  // namespace quorble
