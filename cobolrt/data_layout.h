// The fixed layout of the run-time's data segment. Hosts and extension
// modules read and write these offsets in place, so they are the binary
// interface of the module. Words of the module's own tables are
// little-endian unless marked "big-endian".
#pragma once

#include <cstdint>

namespace cobolrt::layout {

// ---- Image header and tables --------------------------------------------
constexpr uint16_t kCodeParagraph = 0x000;      // 16: paragraph of the code segment
constexpr uint16_t kPastModule = 0x002;         // 16: paragraph just past the module
constexpr uint16_t kServiceVector = 0x004;      // 69 x 4: far pointers (offset, segment)
constexpr unsigned kServiceCount = 69;
constexpr uint16_t kHookTable = 0x128;          // 42 x 4: far pointers filled by the host
constexpr unsigned kHookCount = 42;
constexpr uint16_t kAreaCopySource = 0x1E0;     // 16: pointer to a word copied at the first memory set-up
constexpr uint16_t kAreaCopyTarget = 0x1E2;     // 16: pointer to where that word goes
constexpr uint16_t kScreenRowsPointer = 0x1EC;  // 16: pointer to the screen-rows byte
constexpr uint16_t kScreenColumnsPointer = 0x1EE;  // 16: pointer to the screen-columns byte
constexpr uint16_t kEditKeysPointer = 0x1F0;    // 16: pointer to the editing-key list
constexpr uint16_t kTerminatorKeysPointer = 0x1F2;  // 16: pointer to the terminator-key list
constexpr uint16_t kFunctionKeysPointer = 0x1F4;    // 16: pointer to the function-key list
constexpr uint16_t kBanner = 0x280;             // 66 bytes: banner text, never printed
constexpr uint16_t kConsoleTables = 0x2C2;      // 65 bytes: key lists, video bytes, key translation

// The console tables at kConsoleTables, as the image holds them (the
// console pointers above name the first five):
constexpr uint16_t kScreenRows = 0x2C2;         // 8: 25
constexpr uint16_t kScreenColumns = 0x2C3;      // 8: from the BIOS at video set-up
constexpr uint16_t kEditKeys = 0x2C4;           // 7: 0x18, 0x08, 0x1C, 0x1A, "+", "-", 0
constexpr uint16_t kEditActions = 0x2CB;        // 6: parallel to the editing keys
constexpr uint16_t kKeptPlusKey = 0x2D1;        // 8: copy of the editing list's "+"
constexpr uint16_t kTerminatorKeys = 0x2D2;     // 6: 0x02, 0x1B, 0x09, 0x0D, 0x0A, 0
constexpr uint16_t kCursorShape = 0x2D8;        // 16: normal cursor of the video mode
constexpr uint16_t kEndPosition = 0x2DA;        // 16: columns x 25 + 1
constexpr uint16_t kCurrentPosition = 0x2DC;    // 16: linear, 1-based
constexpr uint16_t kDefaultAttribute = 0x2DE;   // 8
constexpr uint16_t kCurrentAttribute = 0x2DF;   // 8
constexpr uint16_t kFunctionKeys = 0x2E2;       // 11: 0x0E-0x17, 0
constexpr uint16_t kKeyTranslation = 0x2ED;     // 4 x 2: scan code, result; then 0
constexpr uint16_t kConsoleTablesEnd = 0x303;
static_assert(kKeyTranslation + 9 <= kConsoleTablesEnd);

static_assert(kServiceVector + 4 * kServiceCount == 0x118);
static_assert(kHookTable + 4 * kHookCount == 0x1D0);

constexpr uint16_t service_entry(unsigned k) { return uint16_t(kServiceVector + 4 * k); }
constexpr uint16_t hook_entry(unsigned k) { return uint16_t(kHookTable + 4 * k); }

// ---- Run-time state -------------------------------------------------------
constexpr uint16_t kLabelSegment = 0x200;       // 16: code segment where ALTER looks up paragraphs
constexpr uint16_t kControlBlock = 0x202;       // 16: address of the running program's control block
constexpr uint16_t kSavedInt23 = 0x204;         // 32: INT 23h vector found at first entry
constexpr uint16_t kCondition = 0x208;          // 8: 0 less, 1 equal, 2 greater, 3 exception
constexpr uint16_t kSecondCondition = 0x209;    // 8: tested by branch code 15, never written here
constexpr uint16_t kOverlayNumber = 0x211;      // 8: independent segment in the overlay segment
constexpr uint16_t kTypedKey = 0x212;           // 8: typed-key flag of the screen ACCEPT
constexpr uint16_t kTerminatorCode = 0x213;     // 16: two characters, "00" initially
constexpr uint16_t kErrorNumber = 0x215;        // 8: run-time error being reported
constexpr uint16_t kSubstitution = 0x216;       // 4 x 8: characters for message bytes 0x80-0x83
constexpr uint16_t kRootSegment = 0x21A;        // 16: root code segment of the running program
constexpr uint16_t kDecimalComma = 0x21C;       // 8: 1 when DECIMAL-POINT IS COMMA
constexpr uint16_t kIdentification = 0x21D;     // 16: code address of the identification block
constexpr uint16_t kLineRegister = 0x21F;       // 16: last source line executed
constexpr uint16_t kRangeSegment = 0x221;       // 16: segment where a range or transfer executes
constexpr uint16_t kSpecialNames = 0x223;       // 8: set by the special-names instruction
constexpr uint16_t kAreaMode = 0x224;           // 8: memory-area mode in force
constexpr uint16_t kTermination = 0x225;        // 32: first-free paragraph, then PSP:0000
constexpr uint16_t kFirstFree = 0x225;          // 16: first-free paragraph (until termination)
constexpr uint16_t kTerminationSegment = 0x227; // 16: the PSP segment
constexpr uint16_t kOverlayParagraph = 0x229;   // 16: overlay segment paragraph
constexpr uint16_t kDepth = 0x22B;              // 8: depth counter
constexpr uint16_t kWordTable = 0x22C;          // 16: word table of control sub-operation 26
constexpr uint16_t kSecondProgramWord = 0x232;  // 16: set together with 0x22C
constexpr uint16_t kTraceFlag = 0x234;          // 8: 1 = tracing off (initial), 0 = on
constexpr uint16_t kBranchTest = 0x238;         // 8: test code of service 3
constexpr uint16_t kDigitSign = 0x23E;          // 8: sign character of service 8
constexpr uint16_t kDigitCount = 0x23F;         // 8: digit count of service 8
constexpr uint16_t kLengthWord = 0x24D;         // 16: length read by service 13
constexpr uint16_t kSaveSlots = 0x269;          // 11 bytes: save slots; 4 bytes return address at EXIT PROGRAM
constexpr uint16_t kPerformStack = 0x308;       // 25 x 8 from kPerformFirst
constexpr uint16_t kPerformFirst = 0x310;       // first PERFORM-stack entry
constexpr unsigned kPerformEntries = 25;
constexpr uint16_t kPerformTop = 0x3D8;         // 16: top pointer, initially kPerformFirst
constexpr uint16_t kDeclaratives = 0x577;       // 16: address of the declaratives table
constexpr uint16_t kBlockBuffer = 0x60F;        // 256 bytes: block buffer of the FCB services
constexpr uint16_t kModuleDataEnd = 0x780;      // the code segment begins here in the image

static_assert(kPerformFirst + 8 * kPerformEntries == kPerformTop);

// Words whose place the module chooses itself (not part of the interface):
constexpr uint16_t kBaseSaveCell = 0x710;       // 32: base slots 0 and 1 (services 18, 19)
constexpr uint16_t kAdvancingValue = 0x714;     // 16: value of the ADVANCING sub-operation
// Memory areas (services 54-56): A start, A end, A in-use mark, B start,
// B end, B allocation pointer.
constexpr uint16_t kAreaAStart = 0x716;
constexpr uint16_t kAreaAEnd = 0x718;
constexpr uint16_t kAreaAInUse = 0x71A;
constexpr uint16_t kAreaBStart = 0x71C;
constexpr uint16_t kAreaBEnd = 0x71E;
constexpr uint16_t kAreaBPointer = 0x720;
static_assert(kAreaBPointer + 2 <= kModuleDataEnd);
// Console work areas.
constexpr uint16_t kPrinterLine = 0x480;        // 80: DISPLAY UPON PRINTER's line
constexpr uint16_t kPrinterFill = 0x4D0;        // 8: characters in it
constexpr uint16_t kSwitchBuffer = 0x4D2;       // 8: the switch settings as typed
constexpr uint16_t kSwitchBits = 0x4DA;         // 8: switch k ON in bit k - 1
constexpr uint16_t kSwitchesKnown = 0x4DB;      // 8: 1 once the operator was asked
constexpr uint16_t kLineInput = 0x4E0;          // 83: DOS buffered-input record (80 characters)
constexpr uint16_t kLineNext = 0x534;           // 8: next character to deliver
constexpr uint16_t kLinePending = 0x535;        // 8: characters still to deliver, with the CR
constexpr uint16_t kConsoleWorkEnd = 0x536;
static_assert(kLineInput + 83 <= kLineNext && kConsoleWorkEnd <= kDeclaratives);

// ---- Files --------------------------------------------------------------------
// The file-handler table (part of the interface): for function f, the near
// routine for organisations other than 0x10 at +4f, for 0x10 at +4f + 2.
constexpr uint16_t kFileHandlerTable = 0x58A;   // 18 x 16
constexpr unsigned kFileFunctions = 9;
// The module's own file state:
constexpr uint16_t kOpenFileTable = 0x5AE;      // 14 x (record area, file block)
constexpr unsigned kOpenFileEntries = 14;
constexpr uint16_t kFileStatus = 0x5E6;         // 8: the statement's status
constexpr uint16_t kAtEndCount = 0x5E7;         // 8: unhandled ends of file
constexpr uint16_t kClosingFiles = 0x5E8;       // 8: 1 while STOP RUN closes the files
constexpr uint16_t kUseDepth = 0x5E9;           // 8: USE procedures running
constexpr uint16_t kUseStubs = 0x5EC;           // 4 x 8: PERFORM and nested return of a USE procedure
constexpr unsigned kUseDepthMost = 4;
static_assert(kFileHandlerTable + 4 * kFileFunctions == kOpenFileTable);
static_assert(kOpenFileTable + 4 * kOpenFileEntries == kFileStatus);
static_assert(kUseStubs + 8 * kUseDepthMost <= kBlockBuffer);

// ---- File block (offsets from the block's address) --------------------------
namespace file_block {
constexpr int kLinageSpecs = -18;          // 4 x 4: bottom, top, footing, page body
constexpr int kLinageCounter = -1;         // 8: current line on the page, 1-based
constexpr uint16_t kFlags = 0;             // 8: bit 7 last sequential READ succeeded, bit 1 LINAGE
constexpr uint16_t kOrganisation = 1;      // 8: bits 7-4 organisation, bits 3-0 device (3 printer)
constexpr uint16_t kState = 3;             // 8: bit 4 input, 5 output, 7 extend, 6 failed / locked; 3-0 access
constexpr uint16_t kNameMode = 4;          // 16: 0 = set the name address at OPEN; printer: LINAGE values
constexpr uint16_t kNameReference = 6;     // 16 big-endian: data reference of the file-name item
constexpr uint16_t kNameAddress = 8;       // 16: address of the file-name item
constexpr uint16_t kKeyDigits = 0x14;      // 8: RELATIVE KEY digit count, 0 = binary
constexpr uint16_t kUseProcedure = 0x16;   // 16: the file's own USE procedure, 0 = none
constexpr uint16_t kStatusReference = 0x1A;  // 16 big-endian: FILE STATUS item, 0 = none
constexpr uint16_t kRecordWord = 0x1C;     // 16: operand word of the last WRITE or REWRITE
constexpr uint16_t kRecordArea = 0x20;     // 16: address of the record area
constexpr uint16_t kRelativeNumber = 0x22; // 16 big-endian: relative record number (not 0x10)
constexpr uint16_t kKeyLength = 0x23;      // 8: organisation 0x10: key length of the key set-up
constexpr uint16_t kKey = 0x24;            // 16: 0x10: key number; others: RELATIVE KEY item address
constexpr uint8_t kPrinterDevice = 3;
}  // namespace file_block

// ---- PERFORM-stack entry (8 bytes) ----------------------------------------
constexpr uint16_t kEntryInstruction = 0;  // 16: PERFORM instruction address; 0 = CALL marker
constexpr uint16_t kEntrySegment = 2;      // 16: segment holding the PERFORM
constexpr uint16_t kEntryTag = 3;          // 8: CALL markers: tag (distance from the first entry)
constexpr uint16_t kEntrySlot0 = 4;        // 16: base slot 0 at the PERFORM
constexpr uint16_t kEntryRange = 6;        // 16: segment where the range executes

// ---- Program control block (in the data space) ---------------------------
constexpr uint16_t kBaseTable = 0x00;      // 16 x 16: base slots 0-15
constexpr uint16_t kSaveArea = 0x20;       // 16: save area (two 32-byte halves)
constexpr uint16_t kIntegerTable = 0x22;   // 16: integer table
constexpr uint16_t kLabelTable = 0x24;     // 16: label table
constexpr uint16_t kOccursTable = 0x26;    // 16: occurs table, in the root code segment

// ---- Parameter header and identification block (code segment) -----------
constexpr uint16_t kHeaderFlags = 0;       // 8: bit 7 = main program with bound parameters
constexpr uint16_t kHeaderCount = 1;       // 8: parameter count + 1 (0: none)
constexpr uint16_t kHeaderDescriptors = 2; // big-endian descriptor words
constexpr uint16_t kIdName = 0;            // 6 bytes: program name
constexpr uint16_t kIdAreaMode = 7;        // 8: memory-area mode 0-3
constexpr uint16_t kIdSwitches = 8;        // 16: non-zero when switches 1-8 are used

// ---- Code offsets of the module's own routines -----------------------------
constexpr uint16_t kEntryA = 0x000;        // program entry, data segment already loaded
constexpr uint16_t kEntryB = 0x320;        // program entry that loads the data segment
constexpr uint16_t kServiceCode = 0x100;   // service k at kServiceCode + 4k
constexpr uint16_t kStopRunHandler = 0x330;  // INT 23h handler: STOP RUN
constexpr uint16_t kHandlerCode = 0x340;   // routine i of the file-handler table at kHandlerCode + 4i

}  // namespace cobolrt::layout
