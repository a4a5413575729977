/*
 * Tells the shareware edition from the ordered one.
 */
#pragma once

namespace quorble {

enum class Edition { SharewareEdition, OrderedEdition };

}  // namespace quorble
