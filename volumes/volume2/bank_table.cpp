#include "volumes/volume2/volume.h"

namespace quorble::volume2 {

// Placeholder until the volume's questions are written.
const BankTable Bank = {StoreOrder::NumberOrder, {}};

}  // namespace quorble::volume2
