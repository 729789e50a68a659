// The hooks of the two file handlers, the blocks of a file through the
// FCB services, and what every open file shares.
#include "file_handlers.h"

#include <algorithm>
#include <optional>

#include "update_guard.h"

namespace toolchain {

namespace fs = file_status;
namespace hb = handler_block;

// ---- blocks -------------------------------------------------------------------------

BlockIo::BlockIo(cobolrt::Runtime& rt, uint16_t file_block)
    : rt_(rt), fcb_(uint16_t(file_block + hb::kFcb)), transfer_(uint16_t(file_block + hb::kTransfer)) {}

// Callers run this before open() or create(), since both hand the service this same FCB in BX.
bool BlockIo::parse_name(uint16_t text) {
  pc::Regs r;
  r.bx = fcb_;
  r.dx = text;
  rt_.call_service(44, r);
  return r.al() == 0;
}

// open_ records how the last attempt ended, and close() goes by it.
bool BlockIo::open() {
  pc::Regs r;
  r.bx = fcb_;
  rt_.call_service(36, r);
  open_ = r.al() == 0;
  return open_;
}

bool BlockIo::create() {
  pc::Regs r;
  r.bx = fcb_;
  rt_.call_service(38, r);
  open_ = r.al() == 0;
  return open_;
}

// Does nothing unless open() or create() succeeded. open_made_file() can therefore call it after
// any failed status, and a second close reaches no service.
void BlockIo::close() {
  if (!open_) return;
  pc::Regs r;
  r.bx = fcb_;
  rt_.call_service(39, r);
  open_ = false;
}

uint32_t BlockIo::blocks() {
  pc::Regs r;
  r.bx = fcb_;
  rt_.call_service(47, r);
  if (r.al() != 0) return 0;
  // The service's CX is one below the count, and the sum is cut to 16 bits: CX = 4 gives 5 blocks,
  // CX = 0xFFFF wraps to 0.
  return uint32_t(uint16_t(r.cx + 1));
}

uint32_t BlockIo::byte_size() const {
  // The size is two words of the FCB, low word first: 0x0200 at 0x10 and 0x0001 at 0x12 make
  // 0x10200, or 66048 bytes.
  return rt_.d16(uint16_t(fcb_ + 0x10)) | uint32_t(rt_.d16(uint16_t(fcb_ + 0x12))) << 16;
}

bool BlockIo::read(uint16_t n, Block& out) {
  pc::Regs r;
  r.bx = fcb_;
  r.cx = n;
  r.dx = transfer_;
  rt_.call_service(42, r);
  // On failure out keeps what it held, so a caller that goes on must fill it itself.
  if (r.al() != 0) return false;
  for (size_t i = 0; i < kBlock; ++i) out[i] = rt_.d8(uint16_t(transfer_ + i));
  return true;
}

bool BlockIo::write(uint16_t n, const Block& in) {
  // Reads and writes share the one transfer block, so it has to be filled right before the service
  // call; whatever the last read left there is lost.
  for (size_t i = 0; i < kBlock; ++i) rt_.set_d8(uint16_t(transfer_ + i), in[i]);
  pc::Regs r;
  r.bx = fcb_;
  r.cx = n;
  r.dx = transfer_;
  rt_.call_service(43, r);
  return r.al() == 0;
}

// ---- an open file --------------------------------------------------------------------

OpenFile::OpenFile(cobolrt::Runtime& runtime, uint16_t file_block, uint8_t open_mode)
    : rt(runtime), block(file_block), mode(open_mode), io(runtime, file_block) {}

bool OpenFile::optional() const { return rt.d8(uint16_t(block + hb::kFileFlags)) & 1; }
uint16_t OpenFile::record_length() const { return rt.d16(uint16_t(block + hb::kRecordLength)); }
uint16_t OpenFile::record_area() const { return rt.d16(uint16_t(block + cobolrt::layout::file_block::kRecordArea)); }

// out needs room for record_length() bytes. The length is fetched from the file block at each
// call, not remembered from OPEN.
void OpenFile::get_record(uint8_t* out) const {
  const uint16_t area = record_area(), n = record_length();
  for (uint16_t i = 0; i < n; ++i) out[i] = rt.d8(uint16_t(area + i));
}

void OpenFile::put_record(const uint8_t* in) {
  const uint16_t area = record_area(), n = record_length();
  for (uint16_t i = 0; i < n; ++i) rt.set_d8(uint16_t(area + i), in[i]);
}

// This and set_relative_number() go through the dbe pair, not d16 like the fields above; the two
// must stay matched.
uint16_t OpenFile::relative_number() const {
  return rt.dbe(uint16_t(block + cobolrt::layout::file_block::kRelativeNumber));
}

void OpenFile::set_relative_number(uint16_t n) {
  rt.set_dbe(uint16_t(block + cobolrt::layout::file_block::kRelativeNumber), n);
}

// ---- the hooks ----------------------------------------------------------------------------

namespace {
// Hook order: OPEN, CLOSE, START, READ sequential, READ random, WRITE
// random, WRITE sequential, REWRITE, DELETE.
enum Order : unsigned {
  // The values are offsets from a handler's first hook, so their order is fixed: kDelete is 8,
  // which makes hook 25 or 35.
  kOpen, kClose, kStart, kReadNext, kReadRandom, kWriteRandom, kWriteNext, kRewrite, kDelete,
};
constexpr unsigned kKeyedHooks = 17, kOtherHooks = 27, kFunctions = 9;
}  // namespace

void FileHandlers::install() {
  for (unsigned i = 0; i < kFunctions; ++i) {
    // i is captured by value, which is how one call() knows the function that was asked for. The
    // lambdas also keep this, so the object must stay in place while the hooks can run.
    rt_.set_hook(kKeyedHooks + i, rt_.add_native([this, i](pc::Regs& r) { r.set_dl(call(true, i, r.bx, r.dh())); }));
    rt_.set_hook(kOtherHooks + i, rt_.add_native([this, i](pc::Regs& r) { r.set_dl(call(false, i, r.bx, r.dh())); }));
  }
}

void FileHandlers::close_all() {
  for (auto& [block, file] : open_) {
    try {
      file->close();
    } catch (...) {
      // The run has ended already; what could be closed is closed.
    }
  }
  // With the map empty, a later call, such as the one from the destructor, finds nothing to close.
  open_.clear();
}

uint8_t FileHandlers::open(bool keyed, uint16_t block) {
  if (open_.count(block)) return fs::kAlreadyOpen;
  const uint8_t state = rt_.d8(uint16_t(block + cobolrt::layout::file_block::kState));
  // Keeps the input (0x10), output (0x20) and extend (0x80) bits: a state of 0xE5 gives 0xA0,
  // which is EXTEND. A combination such as 0x90 is refused below.
  const uint8_t mode = state & 0xB0;
  if (mode != 0x10 && mode != 0x20 && mode != 0x30 && mode != 0xA0) return fs::kPermanent;
  const uint16_t length = rt_.d16(uint16_t(block + hb::kRecordLength));
  // Checked before a file object is made, because the handlers size their buffers by this length.
  if (length == 0 || length > hb::kMostRecord) return fs::kAttributes;
  const uint8_t organisation = rt_.d8(uint16_t(block + cobolrt::layout::file_block::kOrganisation)) & 0xF0;
  // Stays in force when no branch below takes the organisation, for example 0x10 on the hooks that
  // are not keyed.
  uint8_t status = fs::kPermanent;
  std::unique_ptr<OpenFile> file;
  if (keyed) {
    file = open_indexed_file(rt_, block, mode, status);
  } else if (organisation == 0x00 || organisation == 0x20) {
    file = open_record_file(rt_, block, mode, organisation == 0x20, status);
  } else if (organisation == 0x30) {
    file = open_line_file(rt_, block, mode, status);
  }
  // OPEN must not answer 00 without a file in the map, so a null file with an OK status becomes
  // kPermanent.
  if (!file) return status != fs::kOk ? status : fs::kPermanent;
  open_[block] = std::move(file);
  return fs::kOk;
}

uint8_t FileHandlers::call(bool keyed, unsigned order, uint16_t block, uint8_t relation) {
  if (order == kOpen) return open(keyed, block);
  // With no open file under this block, the status depends on the verb: reading verbs, writing
  // verbs and the two that need I-O each have their own.
  auto it = open_.find(block);
  if (it == open_.end()) {
    switch (order) {
      case kClose: return fs::kNotOpen;
      case kStart: case kReadNext: case kReadRandom: return fs::kNotInput;
      case kWriteRandom: case kWriteNext: return fs::kNotOutput;
      default: return fs::kNotInputOutput;
    }
  }
  OpenFile& f = *it->second;
  // A change is whole on disk before an outside end of the process.
  std::optional<UpdateGuard> guard;
  // The guard lasts until call() returns, so it covers the whole operation, including a record
  // written in several blocks.
  if (order == kWriteRandom || order == kWriteNext || order == kRewrite || order == kDelete) guard.emplace();
  switch (order) {
    case kClose:
      f.close();
      // Erasing destroys the object f refers to, so close() comes first and f is not touched
      // afterwards.
      open_.erase(it);
      return fs::kOk;
    case kStart: return f.input() ? f.start(relation) : fs::kNotInput;
    case kReadNext: return f.input() ? f.read_next() : fs::kNotInput;
    case kReadRandom: return f.input() ? f.read_random() : fs::kNotInput;
    case kWriteRandom: return f.output() ? f.write_random() : fs::kNotOutput;
    case kWriteNext: return f.output() ? f.write_next() : fs::kNotOutput;
    // Needs both mode bits, which only I-O (0x30) has; EXTEND (0xA0) can write but is turned away
    // here.
    case kRewrite: return f.input() && f.output() ? f.rewrite() : fs::kNotInputOutput;
    case kDelete: return f.input() && f.output() ? f.erase() : fs::kNotInputOutput;
    default: return fs::kPermanent;
  }
}

}  // namespace toolchain
