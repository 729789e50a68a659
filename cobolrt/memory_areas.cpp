// The two memory areas that cobolrt carves out of the free memory above
// itself at every program entry (service 54) and hands to extension
// modules: area A claimed whole (service 55, AL = 1), area B allocated
// from in blocks (service 55, AL other), both released by service 56.
// A block of area B may reach into area A while A is free; when A is
// claimed then, hook 26 asks area B's owner to give that space back.
#include <algorithm>

#include "cobolrt_module.h"

namespace cobolrt {

void Runtime::areas_carve(uint8_t mode) {
  using namespace layout;
  pc::Regs q;
  call_service(46, q);
  uint16_t top = q.bx;
  int32_t first32 = 16 * (int32_t(d16(kFirstFree)) - ds_);
  uint16_t first = uint16_t(std::clamp<int32_t>(first32, 0, 0xFFFE) & ~1);
  if (top < first) top = first;
  set_d8(kAreaMode, mode);
  if (mode == 1) {
    set_d16(kAreaAStart, first); set_d16(kAreaAEnd, top);
  } else if (mode == 2) {
    set_d16(kAreaBStart, first); set_d16(kAreaBEnd, top);
  } else if (mode == 3) {
    uint16_t middle = uint16_t(((uint32_t(first) + top) / 2) & ~1u);
    set_d16(kAreaBStart, first); set_d16(kAreaBEnd, middle);
    set_d16(kAreaAStart, uint16_t(middle + 2)); set_d16(kAreaAEnd, top);
  }
}

void Runtime::set_up_memory_areas(uint8_t mode) {
  using namespace layout;
  mode &= 3;
  uint8_t in_force = d8(kAreaMode);
  if (mode != 0) {
    if (in_force == 0) {
      set_d16(kAreaAInUse, 0);
      set_d16(kAreaBPointer, 0);
      set_d16(d16(kAreaCopyTarget), d16(d16(kAreaCopySource)));
      areas_carve(mode);
    } else if (in_force == 1 && mode != 1) {
      if (d16(kAreaAInUse) == 0) {
        areas_carve(3);
      } else {
        set_d16(kAreaBStart, d16(kAreaAStart));
        set_d16(kAreaBEnd, d16(kAreaAStart));
      }
    } else if (in_force == 2 && mode != 2) {
      areas_carve(3);
    }
  }
  // Size check.
  in_force = d8(kAreaMode);
  if ((in_force & 1) && d16(kAreaAEnd) - d16(kAreaAStart) < 0x400) error(25);
  if ((in_force & 2) && d16(kAreaBEnd) - d16(kAreaBStart) < 0x400) error(25);
}

void Runtime::area_claim(pc::Regs& r) {
  using namespace layout;
  uint16_t a_start = d16(kAreaAStart);
  uint16_t pointer = d16(kAreaBPointer);
  if (pointer != 0 && pointer >= a_start) {
    pc::Regs h;
    h.bx = uint16_t(a_start - 2);
    h.cx = uint16_t(pointer - h.bx);
    call_hook(26, h);
    set_d16(kAreaBPointer, h.bx);
  }
  set_d16(kAreaAInUse, d16(kAreaAEnd));
  r.dx = a_start;
  r.bx = d16(kAreaAEnd);
  r.set_carry(false);
}

void Runtime::area_allocate(pc::Regs& r) {
  using namespace layout;
  uint16_t pointer = d16(kAreaBPointer);
  uint32_t start = pointer ? pointer : d16(kAreaBStart);
  uint32_t end = start + r.bx;
  bool a_in_use = d16(kAreaAInUse) != 0;
  bool fits = end <= 0xFFFF;
  if (fits && a_in_use) fits = end < d16(kAreaAStart);
  else if (fits && (d8(kAreaMode) & 1)) fits = end <= d16(kAreaAEnd);
  else if (fits) fits = end <= d16(kAreaBEnd);
  if (!fits) { r.set_carry(true); return; }
  set_d16(kAreaBPointer, uint16_t(end));
  r.dx = uint16_t(start);
  r.set_carry(false);
}

}  // namespace cobolrt
