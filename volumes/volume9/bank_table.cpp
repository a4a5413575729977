#include "volumes/volume9/volume.h"

namespace quorble::volume9 {

// Placeholder until the volume's questions are written.
const BankTable Bank = {StoreOrder::SlotCycleOrder, {}};

}  // namespace quorble::volume9
