#include "volumes/volume3/volume.h"

namespace quorble::volume3 {

// Placeholder until the volume's questions are written.
const BankTable Bank = {StoreOrder::SlotCycleOrder, {}};

}  // namespace quorble::volume3
