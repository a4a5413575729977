#include "volumes/volume10/volume.h"

namespace quorble::volume10 {

// Placeholder until the volume's questions are written.
const BankTable Bank = {StoreOrder::SlotCycleOrder, {}};

}  // namespace quorble::volume10
