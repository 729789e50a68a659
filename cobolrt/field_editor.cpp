#include "cobolrt_module.h"
namespace cobolrt {
void Runtime::field_editor(uint16_t, unsigned, uint8_t, uint8_t, uint16_t) { error(14); }
}
