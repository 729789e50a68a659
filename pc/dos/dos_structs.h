// The DOS structures that live in the emulated memory, byte for byte as
// DOS 5 lays them out. Words are little-endian (the host must be too: these
// structs are copied into and out of pc::Memory as they stand). Every field
// carries its offset; the sizes are checked below.
#pragma once

#include <cstdint>

namespace pc::dos {

#pragma pack(push, 1)

// A far pointer as DOS stores it: offset first, then segment.
struct FarPointer {
  uint16_t offset;   // 00h
  uint16_t segment;  // 02h
};

// The list of lists (function 52h returns ES:BX pointing at offset 0). The
// word just before it, at offset -2, is the segment of the first memory
// control block; it is kept outside the struct (kFirstMcbWordOffset).
struct ListOfLists {
  FarPointer first_dpb;          // 00h first drive parameter block
  FarPointer first_sft;          // 04h first system file table
  FarPointer clock_device;       // 08h CLOCK$ device header
  FarPointer con_device;         // 0Ch CON device header
  uint16_t max_sector_bytes;     // 10h largest sector of any block device
  FarPointer disk_buffers;       // 12h disk buffer chain
  FarPointer cds;                // 16h current directory structures (LASTDRIVE array)
  FarPointer fcb_table;          // 1Ah system FCB table (the FCBS= table)
  uint16_t protected_fcbs;       // 1Eh number of protected FCBs (FCBS=n,m: m)
  uint8_t block_devices;         // 20h number of block devices
  uint8_t lastdrive;             // 21h number of drives (LASTDRIVE=: A is 1)
  uint8_t nul_device[18];        // 22h NUL device header (the head of the driver chain)
  uint8_t joined_drives;         // 34h number of JOINed drives
  uint16_t special_names;        // 35h offset of the special program names list
  FarPointer setver_list;        // 37h SETVER list
  uint16_t a20_fix;              // 3Bh offset of the A20 fix routine
  uint16_t hma_psp;              // 3Dh PSP of the last program EXECed with DOS in the HMA
  uint16_t buffers;              // 3Fh BUFFERS=n
  uint16_t lookahead_buffers;    // 41h BUFFERS=n,m: m
  uint8_t boot_drive;            // 43h boot drive (A: is 1)
  uint8_t cpu_386;               // 44h 1 on a 386 or later
  uint16_t extended_kib;         // 45h extended memory in KiB
};
inline constexpr int kFirstMcbWordOffset = -2;

// A memory control block: the paragraph in front of every memory block.
// The chain runs from the first block (list of lists, offset -2) to the
// block marked "Z"; the next block lies size + 1 paragraphs on.
struct Mcb {
  uint8_t signature;   // 00h "M", or "Z" for the last block
  uint16_t owner;      // 01h PSP of the owner; 0 free, 8 DOS itself
  uint16_t size;       // 03h paragraphs in the block, not counting this one
  uint8_t unused[3];   // 05h
  char name[8];        // 08h owner's program name ("SD" for DOS's system data), padded with 0
};
inline constexpr uint8_t kMcbMember = 'M', kMcbLast = 'Z';
inline constexpr uint16_t kOwnerFree = 0, kOwnerDos = 8;

// The header of one sub-segment of the DOS data segment (the block of the
// first MCB). Each is a paragraph followed by its data; the next header lies
// size + 1 paragraphs on.
struct SubSegmentHeader {
  char type;           // 00h what the sub-segment holds (SubSegmentType)
  uint16_t owner;      // 01h segment of its data: the next paragraph
  uint16_t size;       // 03h paragraphs of data, not counting this header
  uint8_t unused[3];   // 05h
  char name[8];        // 08h drivers: base name of the file loaded, padded with spaces
};

// Sub-segment types, in the order DOS lays them out.
namespace subsegment {
inline constexpr char kDevice = 'D';      // a DEVICE= driver
inline constexpr char kFiles = 'F';       // FILES= beyond the kernel's first 5
inline constexpr char kFcbs = 'X';        // FCBS= table
inline constexpr char kBuffers = 'B';     // BUFFERS=
inline constexpr char kLastdrive = 'L';   // LASTDRIVE= current directory structures
inline constexpr char kStacks = 'S';      // STACKS=
}

// The header of a system file table (the kernel's first table, FILES=, and
// the FCB table). The entries follow it.
struct FileTableHeader {
  FarPointer next;     // 00h next table; offset FFFFh: this is the last
  uint16_t count;      // 04h entries in this table
};

// One system file table entry of DOS 4 and 5. In the FCB table each FCB
// opened by a program takes one.
struct SftEntry {
  uint16_t handles;         // 00h handles (or FCBs) referring to it; 0 free
  uint16_t open_mode;       // 02h
  uint8_t attributes;       // 04h
  uint16_t device_info;     // 05h
  FarPointer driver;        // 07h DPB or device header
  uint16_t first_cluster;   // 0Bh
  uint16_t time;            // 0Dh
  uint16_t date;            // 0Fh
  uint32_t size;            // 11h
  uint32_t position;        // 15h
  uint16_t relative_cluster;  // 19h
  uint32_t directory_sector;  // 1Bh
  uint8_t directory_index;  // 1Fh
  char name[11];            // 20h FCB-style name and extension
  FarPointer share_link;    // 2Bh
  uint16_t share_machine;   // 2Fh
  uint16_t owner_psp;       // 31h
  uint16_t share_record;    // 33h
  uint16_t last_cluster;    // 35h
  FarPointer ifs_driver;    // 37h
};

// The FCB table as Windows NT's DOS box keeps it: a shorter entry per FCB
// (the files themselves are NT's), so its table is smaller for the same
// count.
struct NtFcbEntry {
  uint16_t handles;         // 00h
  uint16_t open_mode;       // 02h
  uint8_t attributes;       // 04h
  uint16_t device_info;     // 05h
  uint32_t nt_handle;       // 07h
  uint32_t size;            // 0Bh
  uint32_t position;        // 0Fh
  char name[11];            // 13h
  uint16_t owner_psp;       // 1Eh
  uint8_t unused;           // 20h
};

// A current directory structure (one per drive up to LASTDRIVE).
struct Cds {
  char path[67];            // 00h current directory, "C:\..." zero-terminated
  uint16_t flags;           // 43h 4000h: a physical drive
  FarPointer dpb;           // 45h
  uint16_t start_cluster;   // 49h
  FarPointer redirector;    // 4Bh network redirector data; FFFF:FFFF for local drives
  uint16_t backslash_offset;  // 4Fh where the root's "\" is (2)
  uint8_t reserved[7];      // 51h
};

// A disk buffer as the BUFFERS= table holds it (header and one sector).
struct DiskBuffer {
  uint16_t next;            // 00h
  uint16_t previous;        // 02h
  uint8_t drive;            // 04h FFh: unused
  uint8_t flags;            // 05h
  uint32_t sector;          // 06h
  uint8_t copies;           // 0Ah
  uint16_t sector_offset;   // 0Bh
  FarPointer dpb;           // 0Dh
  uint16_t reserved;        // 11h
  uint8_t unused;           // 13h
  uint8_t data[512];        // 14h
};

// The program segment prefix: the 256 bytes in front of every program.
struct Psp {
  uint8_t int20[2];         // 00h CD 20: INT 20h, so a jump to PSP:0000 ends the program
  uint16_t memory_top;      // 02h paragraph just past the program's memory
  uint8_t reserved_04;      // 04h
  uint8_t cpm_call[5];      // 05h far call to the CP/M-style function dispatcher
  FarPointer int22;         // 0Ah INT 22h (terminate address) at start, restored at the end
  FarPointer int23;         // 0Eh INT 23h (Ctrl-Break) at start, restored at the end
  FarPointer int24;         // 12h INT 24h (critical error) at start, restored at the end
  uint16_t parent_psp;      // 16h
  uint8_t handles[20];      // 18h job file table: SFT index per handle, FFh closed
  uint16_t environment;     // 2Ch segment of the environment block
  FarPointer last_stack;    // 2Eh SS:SP at the last INT 21h
  uint16_t handle_count;    // 32h size of the job file table
  FarPointer handle_table;  // 34h the job file table (normally PSP:0018)
  FarPointer previous_psp;  // 38h
  uint8_t reserved_3c[4];   // 3Ch
  uint16_t dos_version;     // 40h version SETVER reports to this program
  uint8_t reserved_42[14];  // 42h
  uint8_t int21_retf[3];    // 50h CD 21 CB: INT 21h and RETF
  uint8_t reserved_53[9];   // 53h
  uint8_t fcb1[16];         // 5Ch first command-line argument parsed as an FCB
  uint8_t fcb2[20];         // 6Ch second one
  uint8_t tail_length;      // 80h command tail length (also the default transfer area)
  char tail[127];           // 81h command tail, ended by CR
};

// The file control block of the FCB services.
struct Fcb {
  uint8_t drive;              // 00h 0 default, 1 A:, 2 B:, ...
  char name[8];               // 01h padded with spaces
  char extension[3];          // 09h padded with spaces
  uint16_t current_block;     // 0Ch
  uint16_t record_size;       // 0Eh
  uint32_t file_size;         // 10h
  uint16_t date;              // 14h
  uint16_t time;              // 16h
  uint8_t reserved[8];        // 18h
  uint8_t current_record;     // 20h record within the current block
  uint8_t random_record[3];   // 21h random record number, low byte first
};

// The extended FCB: a 7-byte prefix with the attribute, then an FCB.
struct ExtendedFcb {
  uint8_t flag;               // 00h FFh marks an extended FCB
  uint8_t reserved[5];        // 01h
  uint8_t attribute;          // 06h
  Fcb fcb;                    // 07h
};
inline constexpr uint8_t kExtendedFcbFlag = 0xFF;

#pragma pack(pop)

static_assert(sizeof(FarPointer) == 4);
static_assert(sizeof(ListOfLists) == 0x47);
static_assert(sizeof(Mcb) == 16);
static_assert(sizeof(SubSegmentHeader) == 16);
static_assert(sizeof(FileTableHeader) == 6);
static_assert(sizeof(SftEntry) == 0x3B);  // 59
static_assert(sizeof(NtFcbEntry) == 0x21);  // 33
static_assert(sizeof(Cds) == 0x58);  // 88
static_assert(sizeof(DiskBuffer) == 0x214);
static_assert(sizeof(Psp) == 256);
static_assert(sizeof(Fcb) == 36);
static_assert(sizeof(ExtendedFcb) == 43);

} // namespace pc::dos
