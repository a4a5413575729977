#include "volumes/volume7/volume.h"

namespace quorble::volume7 {

// Placeholder until the volume's questions are written.
const BankTable Bank = {StoreOrder::SlotCycleOrder, {}};

}  // namespace quorble::volume7
