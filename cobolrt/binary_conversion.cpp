// Binary conversion (opcode 17), the form that writes a binary item as
// display digits with a sign byte (field a = 0, b = the digit count 1-18),
// which the error report's line number uses. The other forms belong with
// the numeric moves and report FEATURE UNIMPL. until they are built.
#include "cobolrt_module.h"

namespace cobolrt::instructions {

void binary_conversion(Runtime& rt, uint16_t word) {
  const unsigned a = word & 0x1F, b = (word >> 5) & 0x1F;
  const uint16_t x = rt.fetch_reference();
  const uint16_t y = (op_flags(word) & 4) ? rt.integer_cell_address(rt.fetch_word()) : rt.fetch_reference();
  if (a != 0 || b == 0 || b > 18) rt.error(14);
  const int16_t value = int16_t(rt.dbe(x));
  unsigned magnitude = value < 0 ? unsigned(-int32_t(value)) : unsigned(value);
  for (unsigned i = b; i-- > 0;) {
    rt.set_d8(uint16_t(y + i), uint8_t('0' + magnitude % 10));
    magnitude /= 10;
  }
  rt.set_d8(uint16_t(y + b), value < 0 ? '-' : '+');
}

}  // namespace cobolrt::instructions
