#include "volumes/volume5/volume.h"

namespace quorble::volume5 {

// Placeholder until the volume's questions are written.
const BankTable Bank = {StoreOrder::SlotCycleOrder, {}};

}  // namespace quorble::volume5
