#include "volumes/volume6/volume.h"

namespace quorble::volume6 {

// Placeholder until the volume's questions are written.
const BankTable Bank = {StoreOrder::SlotCycleOrder, {}};

}  // namespace quorble::volume6
