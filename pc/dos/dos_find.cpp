// Directory search: DOS masks, find-first/next, and their INT 21h form
// through the disk transfer area.
#include <algorithm>
#include <cctype>

#include "dos_disk_impl.h"
#include "machine.h"

namespace pc {

namespace {

// One part (name or extension) of a mask against the same part of a name.
bool part_matches(std::string_view mask, std::string_view text) {
  size_t j = 0;
  for (char m : mask) {
    if (m == '*') return true;  // DOS fills the rest of the part with "?"
    if (m == '?') {
      if (j < text.size()) ++j;  // "?" also matches the end of the part
      continue;
    }
    if (j >= text.size() || std::toupper(uint8_t(m)) != std::toupper(uint8_t(text[j]))) return false;
    ++j;
  }
  return j == text.size();
}

void split_name(std::string_view name, std::string_view& base, std::string_view& extension) {
  size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) {
    base = name;
    extension = {};
  } else {
    base = name.substr(0, dot);
    extension = name.substr(dot + 1);
  }
}

} // namespace

bool dos_mask_matches(std::string_view mask, std::string_view name) {
  std::string_view mb, me, nb, ne;
  split_name(mask, mb, me);
  split_name(name, nb, ne);
  return part_matches(mb, nb) && part_matches(me, ne);
}

int Disk::find_first(std::string_view dos_pattern, uint8_t search_attributes, FindState& state,
                     FindEntry& entry) {
  size_t cut = dos_pattern.find_last_of("\\/");
  std::string folder, mask;
  if (cut != std::string_view::npos) {
    folder = std::string(dos_pattern.substr(0, cut + 1));
    mask = std::string(dos_pattern.substr(cut + 1));
  } else if (dos_pattern.size() >= 2 && dos_pattern[1] == ':') {
    folder = std::string(dos_pattern.substr(0, 2));
    mask = std::string(dos_pattern.substr(2));
  } else {
    mask = std::string(dos_pattern);
  }
  if (mask.empty()) return 3;

  std::string host;
  if (folder.empty()) {
    host = host_current_directory();
    if (int e = drive_ready(current_drive())) return e;
  } else if (int e = host_path(folder, host)) {
    return e;
  }
  disk_host::Stat st;
  if (disk_host::stat(host, st) != 0 || !st.is_directory) return 3;

  std::vector<std::string> names;
  if (int e = disk_host::list(host, names)) return dos_error_from_host(e, false);
  std::sort(names.begin(), names.end());

  state = FindState();
  state.host_directory = host;
  state.pattern = mask;
  state.search_attributes = search_attributes;
  const uint8_t special = attr::kHidden | attr::kSystem | attr::kDirectory;
  for (const auto& name : names) {
    if (!dos_mask_matches(mask, name)) continue;
    if (disk_host::stat(disk_host::join(host, name), st) != 0) continue;  // gone, or a dead link
    FindEntry e;
    e.name = name;
    e.attributes = st.is_directory ? attr::kDirectory : attr::kArchive;
    if (!st.writable) e.attributes |= attr::kReadOnly;
    if (name[0] == '.') e.attributes |= attr::kHidden;
    if ((e.attributes & special & ~search_attributes) != 0) continue;
    e.size = st.is_directory ? 0 : uint32_t(std::min<uint64_t>(st.size, 0xFFFFFFFFu));
    disk_detail::to_dos_time(st.mtime, e.dos_time, e.dos_date);
    state.matches.push_back(std::move(e));
  }
  return find_next(state, entry);
}

int Disk::find_next(FindState& state, FindEntry& entry) {
  if (state.next_index >= state.matches.size()) return 18;
  entry = state.matches[state.next_index++];
  return 0;
}

void Disk::set_dta(uint16_t segment, uint16_t offset) {
  impl_->dta_set = true;
  impl_->dta_segment = segment;
  impl_->dta_offset = offset;
}
uint16_t Disk::dta_segment() const {
  return impl_->dta_set ? impl_->dta_segment : machine_.dos.psp_segment();
}
uint16_t Disk::dta_offset() const { return impl_->dta_offset; }

// The DTA of a search (43 bytes):
//   00h  byte     signature 'Q' (ours), then the search number (dword, 01h)
//   05h  16 bytes reserved
//   15h  byte     attributes of the entry found
//   16h  word     file time          18h  word   file date
//   1Ah  dword    file size          1Eh  13 bytes  name, ASCIIZ
// Names longer than 12 characters do not fit and are passed over.
int Disk::int21_find(Regs& r, bool first) {
  Impl& d = *impl_;
  Memory& m = machine_.memory;
  const uint16_t seg = dta_segment(), off = dta_offset();
  FindState* state = nullptr;
  FindEntry entry;
  int e;
  if (first) {
    std::string pattern = m.read_asciiz(r.ds, r.dx, 127);
    FindState fresh;
    e = find_first(pattern, uint8_t(r.cx), fresh, entry);
    if (e != 0 && e != 18) return e;
    uint32_t number = d.next_search++;
    while (d.dta_searches.size() >= 64) d.dta_searches.erase(d.dta_searches.begin());
    state = &(d.dta_searches[number] = std::move(fresh));
    m.write8(seg, off, 'Q');
    m.write32(seg, uint16_t(off + 1), number);
    if (e == 18) return 18;
  } else {
    if (m.read8(seg, off) != 'Q') return 18;
    auto it = d.dta_searches.find(m.read32(seg, uint16_t(off + 1)));
    if (it == d.dta_searches.end()) return 18;
    state = &it->second;
    if ((e = find_next(*state, entry)) != 0) return e;
  }
  while (entry.name.size() > 12)
    if ((e = find_next(*state, entry)) != 0) return e;
  m.write8(seg, uint16_t(off + 0x15), entry.attributes);
  m.write16(seg, uint16_t(off + 0x16), entry.dos_time);
  m.write16(seg, uint16_t(off + 0x18), entry.dos_date);
  m.write32(seg, uint16_t(off + 0x1A), entry.size);
  m.fill(seg, uint16_t(off + 0x1E), 0, 13);
  m.write_asciiz(seg, uint16_t(off + 0x1E), entry.name);
  return 0;
}

} // namespace pc
