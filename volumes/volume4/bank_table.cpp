#include "volumes/volume4/volume.h"

namespace quorble::volume4 {

// Placeholder until the volume's questions are written.
const BankTable Bank = {StoreOrder::SlotCycleOrder, {}};

}  // namespace quorble::volume4
