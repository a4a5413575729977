#include "volumes/volume1/volume.h"

namespace quorble::volume1 {

// Placeholder until the volume's questions are written.
const BankTable Bank = {StoreOrder::NumberOrder, {}};

}  // namespace quorble::volume1
