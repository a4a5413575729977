/*
 * Keeps references to its three arguments, which must outlive the Quiz.
 */
#include "engine/game/quiz.h"

namespace quorble {

Quiz::Quiz(Console& console, const VolumeProfile& profile, const BankTable& table)
    : con_(console), profile_(profile), table_(table), kit_(console) {}

}  // namespace quorble
