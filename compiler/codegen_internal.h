// The code generator's state and its parts, shared by codegen.cpp (the
// program frame and the object file), codegen_data.cpp (fields, constants,
// temporaries, subscripts, initial values), codegen_statements.cpp,
// codegen_arithmetic.cpp (moves and the arithmetic engine's operations),
// codegen_shadows.cpp (values kept between arithmetic statements),
// codegen_conditions.cpp and codegen_depending.cpp (groups holding OCCURS
// DEPENDING ON).
//
// Data space of a program, in this order from its first data address:
//   pcb      program control block: base slots 0-15, save area, integer
//            table, label table and occurs table addresses
//   save     the 64-byte save area
//   scratch  base slot 15 (the run-time's line, position and switch words)
//   labels   the label table of ALTERed paragraphs
//   items    WORKING-STORAGE and FILE records, then constants, then the
//            temporaries of statements, then the shadows of items
//            (codegen_shadows.cpp), then the integer table
// Base slots 1-14 are 4 KB windows over the items area, one after the
// other, so a data reference is slot (offset / 4096 + 1) and offset % 4096,
// and a subscript that carries past 4095 lands in the next window. LINKAGE
// records take slots from 14 downwards.
#pragma once

#include <functional>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ast_screen.h"
#include "codegen.h"

namespace cobolc {

// Numeric kinds of the numeric move (sign form × 2, packed = 1).
enum NumericKind : int {
  kKindPacked = 1, kKindTrailingSeparate = 2, kKindLeadingSeparate = 4, kKindUnsigned = 6,
  kKindTrailingOverpunch = 10, kKindLeadingOverpunch = 12,
};

// An operand as the instructions see it: a data reference and what lies there.
struct Field {
  std::string ref;            // the data reference (assembler expression or marker)
  int length = 0;             // bytes
  Storage storage = Storage::Alphanumeric;
  bool numeric = false;
  int digits = 0, scale = 0;
  bool is_signed = false;
  int kind = kKindUnsigned;   // numeric display and packed: the numeric kind
  bool justified = false;
  const DataItem* item = nullptr;  // nullptr for literals and temporaries
  bool figurative = false;    // one character repeated (ref names it)
  bool edited = false;        // numeric-edited or alphanumeric-edited
  // A reference modification whose length is known only at run time: the
  // integer cell that holds it (length is then the most it can be).
  std::string length_cell;
  // The arithmetic engine's form: display digits, then a sign byte unless unsigned.
  bool arithmetic_form() const {
    return storage == Storage::Display && (kind == kKindTrailingSeparate || kind == kKindUnsigned);
  }
};

class Generator {
public:
  Generator(Program& p, DataLayout& l, Diagnostics& d) : program_(p), layout_(l), d_(d) {}
  GeneratedProgram run();

  // ---- frame (codegen.cpp) ----
  void paragraphs();
  std::string finish_assembly();
  std::string label();                       // a fresh code label
  void emit(const std::string& line);        // one line of code
  void place(const std::string& label);      // a label here
  void line_number(const Location& where);
  std::string paragraph_start(const std::string& name, const Location& where);
  std::string range_end(const std::string& name, const Location& where);
  bool find_procedure(const std::string& name, const Location& where, std::string& start, std::string& end);

  // ---- data (codegen_data.cpp) ----
  std::string data_ref(int offset) const;    // of an items-area offset
  std::string constant(const std::string& bytes);       // its data reference
  Field temporary(int digits, int scale, bool is_signed);  // an arithmetic-form temporary
  Field temporary_bytes(int length);
  int statement_cell();                      // a cell for this statement's subscripts
  std::string permanent_cell();              // a cell of its own (TIMES, DEPENDING ON)
  std::string cell_reference(const std::string& cell);  // a permanent cell as data
  bool field(const Reference& ref, Field& out);   // emits SUBSCRIPT when needed
  // A variable subscript of a SUBSCRIPT instruction: the subscript's
  // field, its adjustment and the element size.
  struct Variable {
    Location where;
    Field value;
    int adjust = 0, size = 0;
  };

  // ---- reference modification, INSPECT, STRING, UNSTRING (codegen_strings.cpp) ----
  struct Modified {
    int length = 0;             // the length, or the most it can be
    std::string length_cell;    // "" when known at compile time
  };
  bool modify(const Reference& ref, const DataItem& item, int& offset, std::vector<Variable>& variables, Modified& out);
  bool modified_field(const Modified& m, Field& f, const Location& where);
  void length_check(const std::string& cell);
  bool unmodified(const Reference& ref);   // false, after a message, for a reference modification
  std::string text_operand(const Field& f, const Location& where);
  std::string number_operand(const Field& f, const Location& where);
  void text_move(const Field& src, const Field& dst, const Location& where);
  void text_compare(const Field& a, const Field& b, unsigned test, const std::string& target, const Location& where);
  void dynamic_display(const Field& f, unsigned flags);
  std::string walk_from(const Field& f);     // a cell that walks along f, from its first byte
  void dynamic_class_test(const Condition& c, const Field& f, bool sense, const std::string& target);
  void inspect(const Statement& s);
  void string_statement(const Statement& s);
  void unstring(const Statement& s);
  void overflow_branches(const Statement& s);
  bool text_value(const Operand& o, const Field* other, Field& out, const Location& where);
  int dynamic_allowed_ = 0;   // > 0 where a variable-length field may be used

  // ---- SEARCH (codegen_search.cpp) ----
  void search(const Statement& s);
  void search_all(const Statement& s, const DataItem& table, const Field& index, const std::string& at_end);
  bool search_bounds(const DataItem& table, const Field& index, const std::string& inside, const std::string& outside,
                     const Location& where);
  Field item_field(const DataItem& item, const std::string& ref) const;
  Field literal_field(const Literal& lit, const Field* other);
  bool operand_field(const Operand& o, const Field* other, Field& out);
  void initial_values();
  void initial_value(const DataItem& item, int offset);
  std::string numeric_image(const Field& f, const std::string& digits, bool negative) const;

  // ---- moves and arithmetic (codegen_arithmetic.cpp) ----
  void move(const Field& src, const Field& dst, const Location& where);
  void alphanumeric_move(const Field& src, const Field& dst);
  void numeric_move(const Field& src, const Field& dst);
  Field to_arithmetic(const Field& f);
  Field evaluate(const Expression& e, int result_scale, bool& ok);
  Field operation(int op, const Field& a, const Field& b, int scale, int digits, const Location& where);
  void arithmetic_instruction(const std::vector<std::string>& words, bool clear);
  void store(const Field& value, const Target& t, bool size_error, const std::string& error_label, const Location& where,
             bool value_used_again = false);
  void arithmetic_statement(const Statement& s);
  void size_error_branches(const Statement& s, const std::string& flag);
  void binary_to_cell(const Field& f, const std::string& cell);
  void numeric_store(const Field& src, const Field& dst);
  void binary_conversion(unsigned a, unsigned b, bool to_cell, const std::string& x, const std::string& y);
  std::string offset_ref(const std::string& ref, int by) const;
  // ** with an exponent known at run time (codegen_power.cpp)
  Field run_time_power(const Field& base, const Field& exponent, int result_scale, const Location& where, bool& ok);
  void engine_into(unsigned op, const Field& a, const Field& b, const Field& r);
  void rescale_into(const Field& from, const Field& to);

  // ---- values kept between arithmetic statements (codegen_shadows.cpp) ----
  struct Shadow {
    Field field;              // the arithmetic-form copy
    int offset = 0, length = 0;  // the item's bytes in the items area
    bool valid = false;       // it holds the item's value here
    // The text of the last store from the shadow into the item while
    // nothing has read the item's bytes or left the straight line since:
    // the next store into the item through the shadow makes it dead.
    size_t store_from = SIZE_MAX, store_to = 0;
    bool listed = false;      // in live_shadows_
  };
  int item_offset(const Field& f) const;
  Shadow* shadow_of(const Field& f);          // nullptr: f has none
  const Field* shadow_value(const Field& f);
  void holds_value(Shadow& s);
  void forget_shadows();
  void forget_overlapping(const Field& written);
  void note_read(const Field& f);
  void commit_stores();
  void store_from_shadow(Shadow& s, const Field& item);

  // ---- groups holding OCCURS DEPENDING ON (codegen_depending.cpp) ----
  bool variable_length(const Field& f) const;  // such a group, its length not worked out yet
  // Such a group gets the cell of its current length; false after an error.
  bool current_length(Field& f, const Location& where);
  void unless_empty(const Field& f, const Location& where, const std::function<void()>& normal,
                    const std::function<void()>& empty);

  // ---- edited items (codegen_editing.cpp) ----
  bool numeric_edited(const Field& f) const;
  std::string edit_pattern(const DataItem& item) const;
  std::string edit_descriptor(const DataItem& item);   // its data reference
  Field edited_number(const Field& f) const;           // digits and scale of a numeric-edited item
  void edit_move(const Field& src, const Field& dst, const Location& where);
  void de_edit(const Field& src, const Field& dst);

  // ---- conditions (codegen_conditions.cpp) ----
  void jump(const Condition& c, bool when, const std::string& target);
  void relation(const Expression& l, Relation r, const Expression& rt, bool when, const std::string& target, const Location& where);
  void compare_branch(const Field& a, const Field& b, Relation r, bool when, const std::string& target, const Location& where);
  void condition_name(const Condition& c, bool when, const std::string& target);

  // ---- statements (codegen_statements.cpp) ----
  void statements(const Statements& list);
  void statement(const Statement& s);
  void perform(const Statement& s);
  void perform_body(const Statement& s, const std::string& start, const std::string& end);
  void varying(const Statement& s, size_t level, const std::string& start, const std::string& end);
  bool varying_start(const Statement& s, size_t level);  // a VARYING variable := its FROM
  void evaluate_statement(const Statement& s);
  void display(const Statement& s);
  void call(const Statement& s);
  void set(const Statement& s);
  // ---- INITIALIZE (codegen_initialize.cpp) ----
  void initialize(const Statement& s);
  bool initialize_affects(const DataItem& item, const Statement& s) const;
  bool initialize_covers(const DataItem& item, const Statement& s) const;
  void initialize_item(const DataItem& item, const std::string& base, int at, int& count, const Statement& s);
  void initialize_elementary(const DataItem& item, const std::string& ref, const Statement& s);
  std::string sub_ref(const std::string& ref, int by) const;
  // ---- console ACCEPT (codegen_console.cpp) ----
  void accept(const Statement& s);
  // A screen ACCEPT's flags word (the item's kind added) and position word.
  struct ScreenField {
    unsigned flags = 0;
    std::string position = "0";
  };
  void keyboard_accept(const Field& dst, const Location& where, const ScreenField* screen = nullptr);
  // ---- DISPLAY and ACCEPT at screen positions (codegen_screen.cpp) ----
  bool display_operand(const Operand& o, unsigned flags, std::vector<Field>& parts);
  void screen_display(const Statement& s);
  void screen_accept(const Statement& s);
  bool screen_position(const ScreenPosition& p, unsigned& flags, std::string& word);
  bool screen_coordinate(const ScreenCoordinate& c, unsigned given, unsigned variable, int offset, unsigned& flags,
                         unsigned& literal);
  // ---- class names (codegen_classes.cpp) ----
  void class_test(const Condition& c, const Field& f, bool sense, const std::string& target);
  std::string counter_cell();
  // ---- CALL and CANCEL (codegen_calls.cpp) ----
  void cancel(const Statement& s);
  // ---- CORRESPONDING (codegen_corresponding.cpp) ----
  struct CorrespondingPair {
    DataItem* from = nullptr;
    DataItem* to = nullptr;
  };
  void corresponding_pairs(DataItem& from, DataItem& to, bool numeric_only, std::vector<CorrespondingPair>& out);
  void move_corresponding(const Statement& s);
  void arithmetic_corresponding(const Statement& s);
  void go_to(const Statement& s);
  void alter(const Statement& s);

  // ---- independent segments (segments.cpp) ----
  void plan_segments();
  size_t label_paragraph(const std::string& label) const;
  int space_of(const std::string& label) const;   // 0 the root, else the overlay
  void switch_space(int space);
  void enter_paragraph(size_t i);
  void leave_paragraph(size_t i);
  void transfer(const std::string& start);        // GO TO, with a segment entry across segments
  void range_segment(const std::string& start);   // the segment entry before a PERFORM across segments
  void range_segment_back(const std::string& start);  // and after one with TIMES
  bool perform_range_ok(const Statement& s, const std::string& start, const std::string& end);
  std::string depending_instruction(const std::string& cell, const std::vector<std::string>& targets);
  bool alter_instruction(const Location& where, const std::string& name, const std::string& paragraph,
                         const std::string& target);
  std::string segment_word(const std::string& label) const;
  void build_flow();
  std::set<int> reachable_spaces(size_t a, size_t b);
  // What running the range of paragraphs a..b can reach, and whether a GO
  // TO leaves it (or a range it PERFORMs).
  struct Reach {
    std::vector<bool> paragraphs;   // by paragraph index
    bool escapes = false;
  };
  const Reach& reach(size_t a, size_t b);
  std::vector<size_t> movable_sections();
  bool automatic_overlays(GeneratedProgram& out);
  std::string segment_tables(const std::function<std::string(const std::string&)>& resolve, size_t first_line);
  void code_limit(const std::string& error, size_t root_size);
  struct Flow {
    std::vector<size_t> jumps;                         // GO TO targets (and ALTERed ones)
    std::vector<std::pair<size_t, size_t>> performs;   // PERFORMed ranges
  };
  bool segmented_ = false;           // some section is in an independent segment
  int space_ = 0;                    // the code segment code_ holds: 0 the root, else the overlay
  std::vector<int> paragraph_space_;
  std::string root_code_;            // the root code while code_ holds an overlay's
  std::map<int, std::string> overlay_code_;
  std::map<int, Location> overlay_where_;            // an overlay's first section
  std::vector<std::pair<size_t, int>> overlay_lines_;  // the assembly line where an overlay starts
  std::vector<Flow> flow_;
  std::map<std::pair<size_t, size_t>, Reach> reach_cache_;
  size_t reach_steps_ = 0;
  std::map<size_t, int> placed_;     // sections moved into overlays by the compiler: section -> overlay
  std::vector<size_t> section_text_;  // the length of each section's code text
  size_t paragraph_start_ = 0;

  size_t first_paragraph_of(const std::string& name) const;
  size_t last_paragraph_of(const std::string& name) const;

  // ---- SORT, MERGE, RELEASE and RETURN (codegen_sort.cpp) ----
  struct SortFile {
    const FileDescription* sd = nullptr;
    int offset = 0, length = 0;        // the record area
    std::string ref;                   // its data reference
  };
  bool sort_file(const std::string& name, const Location& where, SortFile& out);
  void sort_statement(const Statement& s);
  void release(const Statement& s);
  void return_statement(const Statement& s);
  bool in_sort_procedure(const Statement& s, const std::string& file, bool input);
  std::map<std::string, std::set<size_t>> sort_procedures_;  // "INPUT F" / "OUTPUT F" -> their paragraphs
  std::map<const Statement*, size_t> statement_paragraph_;
  bool sort_procedures_known_ = false;

  // ---- files (codegen_files.cpp) ----
  struct FileInfo {
    const FileControl* control = nullptr;
    const FileDescription* fd = nullptr;
    std::string label;                 // the file block's label
    int organisation = 0x00;           // 0x00 record sequential, 0x10 indexed, 0x20 relative, 0x30 line sequential
    int access = 0;                    // 0 sequential, 1 random, 2 dynamic
    // Indexed: the RECORD KEY, its offset in the record and its length;
    // relative: the RELATIVE KEY item and its digit count (0: binary).
    const DataItem* key_item = nullptr;
    int key_offset = 0, key_length = 0, key_digits = 0;
    std::string use_procedure;         // the label of the file's own USE procedure, "" for none
    bool printer = false;
    bool optional = false;             // SELECT OPTIONAL
    int slot = 0;                      // the base slot OPEN gives the record area
    int record_offset = 0, record_length = 0;
    std::string name_ref, status_ref;  // data references, "" for none
    std::string linage;                // LINAGE: the four specifications' assembly, "" for none
  };
  bool linage_value(const FileDescription::LinageValue& v, std::string& out);
  int reserve_file_slots(int slot);    // printer files' base slots, from `slot` down
  void prepare_files();
  std::string file_blocks() const;
  const FileInfo* file_info(const std::string& name, const Location& where);
  const FileInfo* record_file(const Reference& ref, Field& record);
  Field record_area(const FileInfo& f) const;
  void file_statement(const Statement& s);
  void printer_status(const FileInfo& f);
  bool linage_counter(const Reference& ref, Field& out);
  std::string block_ref(const FileInfo& f, int offset) const;  // a data reference into a file block
  int file_blocks_size() const;
  // ---- relative and indexed files (codegen_keyed_files.cpp) ----
  static bool keyed(const FileInfo& f) { return f.organisation == 0x10 || f.organisation == 0x20; }
  bool file_keys(const FileControl& c, FileInfo& info);
  bool key_matches(const FileInfo& f, const Reference& key, const char* verb, int* part = nullptr);
  void delete_statement(const Statement& s);
  void start_statement(const Statement& s);
  void status_branches(const Statement& s, const FileInfo& f);
  void exception_branches(const Statement& s, const std::string& target, bool clause_follows,
                          const FileInfo* succeeded_only = nullptr, const Field* into = nullptr);
  void branch_if_failed(const FileInfo& f, const std::string& target, const Location& where);
  // ---- DECLARATIVES (codegen_declaratives.cpp) ----
  void prepare_declaratives();
  void declaratives_table();
  void declaratives_before(size_t paragraph);
  bool declarative_reference(const std::string& name, size_t paragraph, const Location& where);
  bool in_declaratives_ = false;     // generating the statements of a declarative section
  std::string main_start_;           // where the program starts past its DECLARATIVES ("" for none)
  size_t main_paragraph_ = SIZE_MAX; // the first paragraph past them
  std::string use_table_[3];         // USE procedures of INPUT, OUTPUT and EXTEND, I-O files

  Program& program_;
  DataLayout& layout_;
  Diagnostics& d_;
  std::string code_;                 // the code lines
  std::string occurs_;               // the occurs table's words
  int occurs_words_ = 0;
  std::vector<uint8_t> image_;       // items area: items then constants
  std::map<std::string, int> constants_;
  int temp_top_ = 0, temp_max_ = 0;  // this statement's temporaries
  int cell_top_ = 0, cell_max_ = 0;  // this statement's cells
  int permanent_cells_ = 0;
  int labels_ = 0;
  int last_line_ = -1;
  std::string sentence_end_;         // the label NEXT SENTENCE goes to
  std::map<std::string, size_t> paragraph_index_;   // name -> index (unique names)
  std::set<std::string> duplicate_paragraphs_;
  std::map<std::string, size_t> section_index_;
  std::map<std::string, int> altered_;               // paragraph name -> label-table entry
  std::vector<std::string> label_entries_;           // initial targets of the label table
  std::map<const DataItem*, int> linkage_slot_;
  int windows_ = 14;                 // base slots that are windows over the items area
  std::map<std::string, int> printer_slot_;   // printer file name -> its base slot
  std::map<std::string, FileInfo> files_;
  bool statement_ok_ = true;
  std::map<std::string, Shadow> shadows_;  // by the item's offset, length and form
  std::vector<Shadow*> live_shadows_;      // those holding a value or a pending store
  int shadow_bytes_ = 0;
  bool shadows_on_ = false;          // inside an arithmetic statement
  bool shadow_receivers_ = false;    // and its one receiver may be stored through its shadow
  bool pending_clear_ = true;        // the next arithmetic instruction clears the condition register
  // The arithmetic operation emitted last, which a store may turn into one
  // that writes the receiver's form directly.
  struct LastOperation {
    size_t start = 0, end = SIZE_MAX;  // its text in code_
    std::vector<std::string> words;
    bool cleared = false;
    int natural_scale = 0;             // decimal places of its exact result
    std::string result;                // the temporary it stores into
  } last_operation_;
};

std::string word_text(unsigned value);   // "0x1234"
// Whether a data reference is indirect (through an integer cell: a
// subscripted item), so that no offset can be added to it.
bool indirect_ref(const std::string& ref);
// Calls f on every statement of the list and of the lists nested in it.
void for_each_statement(const Statements& list, const std::function<void(const Statement&)>& f);

}  // namespace cobolc
