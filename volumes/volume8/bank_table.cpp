#include "volumes/volume8/volume.h"

namespace quorble::volume8 {

// Placeholder until the volume's questions are written.
const BankTable Bank = {StoreOrder::SlotCycleOrder, {}};

}  // namespace quorble::volume8
