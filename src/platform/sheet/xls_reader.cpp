/*
 * Turns the bytes of a 97-2003 workbook into a Workbook of values. XlsReader first copies the
 * workbook stream out of the compound document and then walks its records. read_globals has to run
 * before the sheets, because it gathers the sheet names and offsets, shared strings, number
 * formats and date system that the cells depend on. After it, read_sheet takes the sheets in the
 * order of their offsets and stores values at at_, the current address. Damaged input ends in
 * Unreadable, while a password, an old format or too many sheets are reported as such.
 */
#include <bit>
#include <utility>

#include <gsf/gsf.h>

#include "platform/sheet/input.h"
#include "platform/sheet/serial_date.h"
#include "platform/sheet/xls_records.h"

namespace ostrel {
namespace {

enum RecordType {
  formula_cell = 0x0006,
  end_of_part = 0x000A,
  date_system = 0x0022,
  file_password = 0x002F,
  window = 0x003D,
  sheet_entry = 0x0085,
  packed_numbers = 0x00BD,
  rich_text_cell = 0x00D6,
  cell_style = 0x00E0,
  shared_strings = 0x00FC,
  shared_string_cell = 0x00FD,
  number_cell = 0x0203,
  text_cell = 0x0204,
  truth_or_error_cell = 0x0205,
  formula_text = 0x0207,
  packed_number_cell = 0x027E,
  number_format = 0x041E,
  start_of_part = 0x0809,
};

const Unreadable too_old{"格式太舊，請另存為 97-2003 或更新的格式"};

// Takes over the reference that the library hands out. A null is fine, since unique_ptr does not
// call its deleter for one.
template <class T>
auto owned(T* object) {
  return std::unique_ptr<T, decltype(&g_object_unref)>(object, g_object_unref);
}

/// The file is a compound document, and the workbook one stream in it.
std::string workbook_stream(std::string_view bytes) {
  // The operator gets one message of ours in place of the library's warnings.
  [[maybe_unused]] static const bool hushed = [] {
    for (const char* domain : {"libgsf", "libgsf:msole"}) {
      g_log_set_handler(
          domain, GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL), [](auto...) {}, nullptr);
    }
    return true;
  }();

  // FALSE leaves the bytes uncopied and owned by the caller, so the stream is copied out before
  // these objects go.
  const auto memory =
      owned(gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), FALSE));
  const auto document = owned(gsf_infile_msole_new(memory.get(), nullptr));
  if (!document) throw Unreadable{};
  for (int child = 0; child < gsf_infile_num_children(document.get()); ++child) {
    const char* name = gsf_infile_name_by_index(document.get(), child);
    if (name && upper(name) == "ENCRYPTEDPACKAGE") throw needs_password;  // an .xlsx with a password
    if (!name || upper(name) != "WORKBOOK") continue;

    const auto stream = owned(gsf_infile_child_by_index(document.get(), child));
    // A stream cannot be larger than the file it lies in. The check comes before the buffer is
    // allocated, so a false size cannot ask for huge memory.
    if (!stream || std::cmp_greater(gsf_input_size(stream.get()), bytes.size())) throw Unreadable{};
    std::string content(gsf_input_size(stream.get()), '\0');
    if (!gsf_input_read(stream.get(), content.size(), reinterpret_cast<guint8*>(content.data())))
      throw Unreadable{};
    return content;
  }
  throw owned(gsf_infile_child_by_name(document.get(), "Book")) ? too_old : not_a_workbook;
}

/// Thirty bits of a whole number or of a double, and a flag for hundredths.
double unpacked(std::uint64_t packed) {
  // Bit 1 chooses the kind and bit 0 the hundredths. 4939 is 1234 * 4 + 3, so it gives 1234 and
  // then 12.34. The cast to 32 bits keeps the sign of a whole number; for a double the thirty bits
  // become its topmost ones and the rest are zero.
  const double number =
      packed & 2 ? static_cast<std::int32_t>(packed) >> 2 : std::bit_cast<double>(packed >> 2 << 34);
  return packed & 1 ? number / 100 : number;
}

Value error_text(int code) {
  switch (code) {
    case 0x00: return "#NULL!";
    case 0x07: return "#DIV/0!";
    case 0x0F: return "#VALUE!";
    case 0x17: return "#REF!";
    case 0x1D: return "#NAME?";
    case 0x24: return "#NUM!";
    default: return "#N/A";
  }
}

class XlsReader {
 public:
  // records_ is a view into stream_, so stream_ must stay declared before it.
  explicit XlsReader(std::string_view bytes) : stream_(workbook_stream(bytes)), records_(stream_) {}

  Workbook read() {
    read_globals();
    if (names_.empty()) throw Unreadable{};
    Workbook book(names_);
    std::size_t read_up_to = 0;
    for (const auto& [start, number] : sheet_starts_) {
      // Sheets may not overlap: if one ran from 2000 to 5000, another that starts at 4000 is
      // refused. So no stretch of the stream is read for two sheets.
      if (start < read_up_to || start > stream_.size()) throw Unreadable{};
      records_ = XlsRecords(std::string_view(stream_).substr(start));
      read_sheet(book.sheet(number));
      read_up_to = stream_.size() - records_.left_in_stream();
    }
    if (active_ <= book.size()) book.select(book.sheet(active_));
    return book;
  }

 private:
  void read_globals() {
    constexpr int version_97 = 0x0600;
    if (records_.next() != start_of_part) throw Unreadable{};
    if (records_.word() != version_97) throw too_old;
    for (int type = 0; (type = records_.next()) != end_of_part;) {
      switch (type) {
        case file_password: throw needs_password;
        case sheet_entry: read_sheet_entry(); break;
        case shared_strings: read_strings(); break;
        case date_system:
          if (records_.word() == 1) formats_.count_from_1904();
          break;
        case window:
          records_.skip(10);
          active_ = records_.word() + 1;
          break;
        // Cells name a style by its place in this sequence, so none may be passed over.
        case cell_style:
          records_.skip(2);
          formats_.add_style(records_.word());
          break;
        case number_format: {
          // Read in a statement of its own, since the order in which arguments are evaluated is
          // not fixed.
          const int id = records_.word();
          formats_.define(id, records_.text());
        }
      }
    }
  }

  void read_sheet_entry() {
    if (names_.size() == max_input_sheets) throw too_large;
    const std::size_t start = records_.take(4);
    records_.skip(2);
    names_.push_back(records_.text(1));
    sheet_starts_.emplace(start, static_cast<int>(names_.size()));
  }

  void read_strings() {
    records_.skip(4);
    // Stops early when the record and its continuations run out, whatever the count says. An index
    // beyond what was read is refused later, in value.
    for (auto count = records_.take(4); count > 0 && !records_.at_end(); --count) {
      allowance_.take_cell(strings_.emplace_back(records_.text()).view().size());
    }
  }

  /// A chart is a part within the sheet's part, and has number records of its own.
  void read_sheet(Sheet& sheet) {
    if (records_.next() != start_of_part) throw Unreadable{};
    for (int depth = 1; depth > 0;) {
      const int type = records_.next();
      // The sheet's own records are at depth 1. A chart's start raises it to 2, so its numbers are
      // passed over, and its end brings it back to 1.
      depth += (type == start_of_part) - (type == end_of_part);
      if (depth == 1) read_cells(type, sheet);
    }
  }

  void read_cells(int type, Sheet& sheet) {
    switch (type) {
      // This record has no address: it holds the text result of the formula cell before it, whose
      // address is still in at_.
      case formula_text: return store(sheet, at_, {records_.text()}, allowance_);
      case packed_numbers:
        // After the address come six bytes a cell, then two for the last column. Three cells leave
        // 20, 14, 8 and at last 2 bytes, which ends the loop.
        for (read_address(); records_.left() > 2; ++at_.column)
          store(sheet, at_, value(packed_number_cell), allowance_);
        return;
      case formula_cell:
      case rich_text_cell:
      case shared_string_cell:
      case number_cell:
      case text_cell:
      case truth_or_error_cell:
      case packed_number_cell: read_address(); return store(sheet, at_, value(type), allowance_);
    }
  }

  void read_address() {
    at_.row = records_.word() + 1;
    at_.column = records_.word() + 1;
  }

  ReadValue value(int type) {
    const int style = records_.word();
    switch (type) {
      case formula_cell: return formula_result(records_.take(8), style);
      case number_cell: return formats_.value(std::bit_cast<double>(records_.take(8)), style);
      case packed_number_cell: return formats_.value(unpacked(records_.take(4)), style);
      case truth_or_error_cell: {
        // The high byte tells an error from a truth value: 0x0107 is "#DIV/0!", 0x0001 is true.
        const int stored = records_.word();
        return {stored >> 8 ? error_text(stored & 0xFF) : Value(stored != 0)};
      }
      case shared_string_cell: {
        const std::size_t index = records_.take(4);
        if (index >= strings_.size()) throw Unreadable{};
        return {strings_[index]};
      }
      default: return {records_.text()};
    }
  }

  /// A double, unless its top two bytes are all ones. A text comes in a record of its own.
  ReadValue formula_result(std::uint64_t stored, int style) const {
    // No finite double starts with 0xFFFF. With it, the lowest byte is the kind and the third
    // lowest the detail: 0xFFFF000000070002 is kind 2, detail 7, "#DIV/0!".
    if (stored >> 48 != 0xFFFF) return formats_.value(std::bit_cast<double>(stored), style);
    const int detail = stored >> 16 & 0xFF;
    switch (stored & 0xFF) {
      case 1: return {detail != 0};
      case 2: return {error_text(detail)};
      default: return {Value()};
    }
  }

  const std::string stream_;
  XlsRecords records_;
  std::vector<std::string> names_;
  std::multimap<std::size_t, int> sheet_starts_;
  int active_ = 1;
  NumberFormats formats_;
  std::vector<Text> strings_;
  CellAddress at_;
  Allowance allowance_;
};

}  // namespace

Workbook parse_xls(std::string_view bytes) {
  return XlsReader(bytes).read();
}

}  // namespace ostrel
