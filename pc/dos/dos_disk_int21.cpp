// The INT 21h entry of the disk: registers in, a disk service, registers
// out (carry and AX = the DOS error on failure).
#include <vector>

#include "dos_disk_impl.h"
#include "machine.h"

namespace pc {

namespace {
// Decodes the function number in AH, fetches paths and data from the program's memory, calls the
// matching Disk method and stores its results in registers. Most handle and path functions end in
// finish, which turns the error number into the carry convention; the drive and DTA functions at
// the top set their registers and return directly. A function number without a case here goes on
// to the FCB services, whose answer becomes the return value.
constexpr size_t kPathMost = 128;  // DOS paths are at most this long (with the zero)
}

bool Disk::int21(Regs& r) {
  Memory& m = machine_.memory;
  auto path_at = [&](uint16_t seg, uint16_t off) { return m.read_asciiz(seg, off, kPathMost); };
  // Returns true for failures too: the result says that the function was handled, while carry says
  // whether it worked.
  auto finish = [&](int e) {
    if (e) r.fail(uint16_t(e));
    else r.succeed();
    return true;
  };
  switch (r.ah()) {
    case 0x0E: {  // select disk: AL = the number of drive letters (LASTDRIVE, or more)
      // The error for an unknown letter is dropped, as this function has no error return; a
      // program can ask function 19h which drive is current.
      select_drive(r.dl());
      int letters = machine_.config.lastdrive - 'A' + 1;
      // A mapped drive beyond LASTDRIVE raises the count: with LASTDRIVE=E and a drive H:, letters
      // goes from 5 to 8.
      for (int d = 0; d < kDrives; ++d)
        if (drive_exists(d) && d + 1 > letters) letters = d + 1;
      r.set_al(uint8_t(letters));
      return true;
    }
    case 0x19:
      r.set_al(uint8_t(current_drive()));
      return true;
    case 0x1A:
      set_dta(r.ds, r.dx);
      return true;
    case 0x2F:
      r.es = dta_segment();
      r.bx = dta_offset();
      return true;
    case 0x36: {  // free space; AX = FFFFh for a bad drive
      // DL counts from 1 = A: with 0 for the current drive, but Disk counts from 0 = A:, so DL = 3
      // becomes 2, drive C:.
      int drive = r.dl() == 0 ? current_drive() : r.dl() - 1;
      uint32_t free_bytes = 0, total_bytes = 0;
      if (free_space(drive, free_bytes, total_bytes) != 0) {
        r.ax = 0xFFFF;
        return true;
      }
      r.ax = 64;     // sectors per cluster
      r.cx = 512;    // bytes per sector
      // 64 sectors of 512 bytes make the 32768 used here. The 16-bit casts rely on free_space
      // capping its figures at 65535 clusters.
      r.bx = uint16_t(free_bytes / 32768);
      r.dx = uint16_t(total_bytes / 32768);
      return true;
    }
    case 0x39: return finish(make_directory(path_at(r.ds, r.dx)));
    case 0x3A: return finish(remove_directory(path_at(r.ds, r.dx)));
    case 0x3B: return finish(change_directory(path_at(r.ds, r.dx)));
    case 0x3C: case 0x5B: case 0x3D: {
      uint16_t h = 0;
      std::string path = path_at(r.ds, r.dx);
      // The creating functions take attributes from CL, whereas open takes its access mode from
      // AL.
      int e = r.ah() == 0x3C   ? create(path, uint8_t(r.cx), h)
              : r.ah() == 0x5B ? create_new(path, uint8_t(r.cx), h)
                               : open(path, r.al(), h);
      if (!e) r.ax = h;
      return finish(e);
    }
    case 0x3E: return finish(close(r.bx));
    case 0x3F: case 0x40: {
      std::vector<uint8_t> buffer(r.cx);
      size_t done = 0;
      int e;
      if (r.ah() == 0x3F) {
        e = read(r.bx, buffer.data(), buffer.size(), done);
        // Only the bytes really read are copied, so the rest of the program's buffer keeps its
        // contents after a short read.
        if (!e) m.write_block(r.ds, r.dx, buffer.data(), done);
      } else {
        m.read_block(r.ds, r.dx, buffer.data(), buffer.size());
        e = write(r.bx, buffer.data(), buffer.size(), done);
      }
      // A short count is no error: carry stays clear, and the program finds the end of the file or
      // a full disk by comparing AX with CX.
      if (!e) r.ax = uint16_t(done);
      return finish(e);
    }
    case 0x41: return finish(remove(path_at(r.ds, r.dx)));
    case 0x42: {
      uint32_t raw = (uint32_t(r.cx) << 16) | r.dx;
      // From the start of the file the offset is unsigned, so it can reach past 2 GiB; from the
      // current position or the end it is signed. CX:DX = FFFFFFF0h means 4294967280 in the first
      // case and -16 in the others.
      int64_t offset = r.al() == 0 ? int64_t(raw) : int64_t(int32_t(raw));
      uint32_t position = 0;
      int e = seek(r.bx, offset, r.al(), position);
      if (!e) {
        r.ax = uint16_t(position);
        r.dx = uint16_t(position >> 16);
      }
      return finish(e);
    }
    case 0x43: {
      std::string path = path_at(r.ds, r.dx);
      if (r.al() == 0) {
        uint8_t a = 0;
        int e = get_attributes(path, a);
        if (!e) r.cx = a;
        return finish(e);
      }
      if (r.al() == 1) return finish(set_attributes(path, uint8_t(r.cx)));
      return finish(1);
    }
    case 0x44:  // IOCTL: only "get device information"
      if (r.al() != 0) return finish(1);
      // The range test must come first, since BX is the program's own value and indexes the handle
      // array.
      if (r.bx >= kHandles || !impl_->handles[r.bx].open) return finish(6);
      if (is_device(r.bx)) {
        // Bit 7: a device; bits 0 and 1 on the console: standard input and output.
        auto dev = impl_->handles[r.bx].device;
        // The console reports 83h, the null device 84h and the other devices 80h.
        r.dx = 0x80 | (dev == disk_detail::Device::kConsole ? 0x03 : 0) |
               (dev == disk_detail::Device::kNull ? 0x04 : 0);
      } else {
        r.dx = uint16_t(current_drive() & 0x3F);
      }
      return finish(0);
    case 0x45: {
      uint16_t copy = 0;
      int e = duplicate(r.bx, copy);
      if (!e) r.ax = copy;
      return finish(e);
    }
    case 0x46: return finish(force_duplicate(r.bx, r.cx));
    case 0x47: {  // the current directory without drive and first "\" at DS:SI
      int drive = r.dl() == 0 ? current_drive() : r.dl() - 1;
      std::string dir;
      int e = current_directory(drive, dir);
      // A drive that is not ready is reported as an invalid drive.
      if (e == 21 || e == 15) e = 15;
      if (!e) {
        // Skips the drive, colon and first backslash: "C:\WORK" becomes "WORK", and a root
        // directory becomes an empty string.
        std::string rest = dir.substr(3);
        if (rest.size() > 63) return finish(3);  // DOS holds 64 bytes here
        m.write_asciiz(r.ds, r.si, rest);
        r.ax = 0x0100;
      }
      return finish(e);
    }
    case 0x4E: return finish(int21_find(r, true));
    case 0x4F: return finish(int21_find(r, false));
    case 0x56: return finish(rename(path_at(r.ds, r.dx), path_at(r.es, r.di)));
    case 0x57: {
      if (r.al() == 0) {
        uint16_t t = 0, d = 0;
        int e = file_time(r.bx, t, d);
        if (!e) {
          r.cx = t;
          r.dx = d;
        }
        return finish(e);
      }
      if (r.al() == 1) return finish(set_file_time(r.bx, r.cx, r.dx));
      return finish(1);
    }
    default:
      return int21_fcb(r);
  }
}

} // namespace pc
