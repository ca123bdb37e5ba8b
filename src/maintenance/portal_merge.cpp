#include "maintenance/portal_merge.h"

#include <optional>
#include <unordered_map>

#include "maintenance/portal_copy.h"
#include "maintenance/table_description.h"
#include "platform/files/dbf.h"
#include "platform/files/dbf_subset.h"
#include "platform/files/open_file.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "platform/store/snapshot.h"
#include "platform/text/xml_characters.h"

namespace ostrel::maintenance {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

Names timetable() {
  return {"ta_sched11", "ta_schna11", "ta_sched12", "ta_schna12", "ta_sched13", "ta_schna13", "ta_sched14",
          "ta_schna14", "ta_sched15", "ta_schna15", "ta_sched16", "ta_schna16", "ta_sched17", "ta_schna17",
          "ta_sched18", "ta_schna18", "ta_sched19", "ta_schna19", "ta_sched21", "ta_schna21", "ta_sched22",
          "ta_schna22", "ta_sched23", "ta_schna23", "ta_sched24", "ta_schna24", "ta_sched25", "ta_schna25",
          "ta_sched26", "ta_schna26", "ta_sched27", "ta_schna27", "ta_sched28", "ta_schna28", "ta_sched29",
          "ta_schna29", "ta_sched31", "ta_schna31", "ta_sched32", "ta_schna32", "ta_sched33", "ta_schna33",
          "ta_sched34", "ta_schna34", "ta_sched35", "ta_schna35", "ta_sched36", "ta_schna36", "ta_sched37",
          "ta_schna37", "ta_sched38", "ta_schna38", "ta_sched39", "ta_schna39", "ta_sched41", "ta_schna41",
          "ta_sched42", "ta_schna42", "ta_sched43", "ta_schna43", "ta_sched44", "ta_schna44", "ta_sched45",
          "ta_schna45", "ta_sched46", "ta_schna46", "ta_sched47", "ta_schna47", "ta_sched48", "ta_schna48",
          "ta_sched49", "ta_schna49", "ta_sched51", "ta_schna51", "ta_sched52", "ta_schna52", "ta_sched53",
          "ta_schna53", "ta_sched54", "ta_schna54", "ta_sched55", "ta_schna55", "ta_sched56", "ta_schna56",
          "ta_sched57", "ta_schna57", "ta_sched58", "ta_schna58", "ta_sched59", "ta_schna59"};
}

Names conduct() {
  return {"ds_clno", "ds_bas",  "ds_abs1", "ds_abs2",  "ds_abs3", "ds_abs4", "ds_abs5", "ds_abs6",
          "ds_abs7", "ds_abs8", "ds_abs9", "ds_aw1",   "ds_pu1",  "ds_aw2",  "ds_pu2",  "ds_aw3",
          "ds_pu3",  "ds_sco",  "ds_scot", "ds_other", "ds_dsco", "ds_dscot"};
}

const std::vector<MergeRule> rules = {
    {"class", "class", {"cl_no"}, Taking::term, "cl_no", {"cl_name", "cl_sirno", "cl_sir", "cl_kind"}},
    {"scou", "scou", {"sc_no", "sc_stno"}, Taking::term, "sc_no", {"sc_clno"}},
    {"scol", "scoL", {"sc_no", "sc_stno"}, Taking::term, "sc_no", {"sc_clno"}},
    {"stusco",
     "stusco",
     {"d_no", "d_clano"},
     Taking::cohort,
     "d_no",
     {"d_wt1", "d_wt2", "d_wt3", "d_scou1", "d_scou2", "d_scou3", "d_scol1", "d_scol2", "d_scol3", "d_scot1",
      "d_scot2", "d_scot3", "d_scoub1", "d_scoub2", "d_scoub3", "d_scolb1", "d_scolb2", "d_scolb3",
      "d_mslt"}},
    {"studata",
     "studata",
     {"st_no"},
     Taking::cohort,
     "st_no",
     {"st_year",  "st_dept",   "st_grade", "st_class",  "st_entno1", "st_indate", "st_code",  "st_gdate1",
      "st_gdoc1", "st_gdoc2",  "st_indoc", "st_kbyear", "st_kbsch",  "st_yr1",    "st_yr2",   "st_yr3",
      "st_neano", "st_neadoc", "st_gpap1", "st_clno",   "st_ordu1",  "st_ordu2",  "st_ordu3", "st_ordl1",
      "st_ordl2", "st_ordl3",  "st_numu1", "st_numu2",  "st_numu3",  "st_numl1",  "st_numl2", "st_numl3"}},
    {"perdata",
     "perdata",
     {"p_no"},
     Taking::cohort,
     "p_no",
     {"p_name", "p_id", "p_add", "p_tel", "p_pname", "p_rela", "p_birth", "p_sex", "p_ename"}},
    {"clsch", "clsch", {"ta_no"}, Taking::term, "ta_no", timetable()},
    {"srsch", "srsch", {"ta_sr_no"}, Taking::all, "", timetable()},
    {"awrec",
     "awrec",
     {"a_no", "a_date", "a_stno", "a_itema1", "a_itema2", "a_itema3", "a_itemb1", "a_itemb2", "a_itemb3",
      "a_lsch"},
     Taking::cohort,
     "a_stno",
     {"a_clno", "a_name", "a_clna", "a_clnano", "a_beca", "a_cancel", "a_ddate"}},
    {"absence",
     "absence",
     {"ab_stno", "ab_date"},
     Taking::cohort,
     "ab_stno",
     {"ab_no", "ab_seg1", "ab_seg2", "ab_seg3", "ab_seg4", "ab_seg5", "ab_seg6", "ab_seg7", "ab_seg8",
      "ab_seg9", "ab_segA", "ab_segB", "ab_segC", "ab_segD"}},
    {"scotab",
     "scotab",
     {"ta_no", "ta_clno"},
     Taking::term,
     "ta_no",
     {"ta_clna", "ta_wt", "ta_sr_no", "ta_sr_na", "ta_sr_no1", "ta_sr_na1", "ta_memo", "framety"}},
    {"sltcor",
     "sltcor",
     {"cl_no", "cr_no", "sc_stno"},
     Taking::term,
     "cl_no",
     {"ocl_no", "sc_clno", "sco1", "sco2", "sco3", "sco4", "sco5"}},
    {"corse",
     "corse",
     {"cr_no"},
     Taking::all,
     "",
     {"cr_name", "cr_wt1", "cr_wt2", "cr_wt3", "cr_kind", "cr_mlslt"}},
    {"dscou", "dscou", {"ds_no", "ds_stno"}, Taking::term, "ds_no", conduct()},
    {"dscol", "dscoL", {"ds_no", "ds_stno"}, Taking::term, "ds_no", conduct()},
};

Member member_named(const Schema& table, std::string_view name) {
  for (std::size_t column = 0; column < table.fields.size(); ++column) {
    if (table.fields[column].name == name) return table.members[column];
  }
  throw Failure(fmt::format("資料表 {} 沒有欄位 {}", table.name, name));
}

/// The file with its header and no rows, for a table built anew.
std::string emptied(const fs::path& file) {
  OpenFile open(file, OpenFile::Mode::read);
  open.lock();
  const DbfHeader header = DbfHeader::read(open.read(0, DbfHeader::longest), open.size(), path_text(file));
  std::string bytes = open.read(0, header.size);
  const std::string tally = DbfHeader::tally(0);
  bytes.replace(DbfHeader::tally_offset, tally.size(), tally);
  return bytes + DbfHeader::end_mark;
}

/// The file whole, read while no other PC writes it.
std::string whole(const fs::path& file) {
  OpenFile open(file, OpenFile::Mode::read);
  open.lock();
  return open.read_all();
}

/// The rows of the portal's table by their keys, and what the run changes in them. Keys and values are
/// compared as the file would hold them, byte for byte, and by value only where the bytes differ.
class Merge {
 public:
  /// `portal` holds the rows that can share a key with a row taken.
  Merge(const DbfSubset& portal, const Schema& local, const MergeRule& rule)
      : portal_(portal), encoder_(portal.name()) {
    for (const std::string& name : rule.key) key_.push_back(column(local, name));
    for (const std::string& name : rule.listed) listed_.push_back(column(local, name));
    for (int row = 0; row < portal.size(); ++row) {
      std::string key;
      for (const Column& part : key_) key += portal.raw(row, part.column);
      found_.try_emplace(std::move(key), Target{row});
    }
  }

  void take(const Record& local) {
    std::string key;
    for (const Column& part : key_) append_encoded(key, part, local);
    const auto [target, added] = found_.try_emplace(std::move(key), Target{-1, changes_.size()});
    if (added) {
      DbfTable::Change& change = changes_.emplace_back();
      for (const std::vector<Column>* fields : {&key_, &listed_}) {
        for (const Column& field : *fields) change.cells.push_back({field.column, field.member.get(local)});
      }
      ++counts.added;
      return;
    }
    bool written = false;
    for (const Column& field : listed_) written |= write(target->second, field, local);
    counts.updated += written;
  }

  bool changes_nothing() const { return changes_.empty(); }
  /// Into a copy of the file read, which may have gained rows since.
  void save(DbfTable& copy) const {
    const DbfHeader &read = portal_.header(), &now = copy.header();
    if (now.identity != read.identity || now.size != read.size || now.rows < read.rows)
      throw Failure(fmt::format("資料檔 {} 已被重新建立，請重新開啟後再修改", path_text(copy.file())));
    copy.apply(changes_);
  }

  MergeCounts counts;

 private:
  struct Column {
    Member member;
    int column;
    const Field* field;  ///< as the portal's file has it
  };
  /// A row of the file, or -1 for one that this run appends.
  struct Target {
    int row;
    std::size_t change = std::string::npos;
  };

  Column column(const Schema& local, const std::string& name) const {
    const int column = portal_.column(name);
    return {member_named(local, name), column, &portal_.header().fields[column]};
  }

  /// The local value as the file would hold it.
  void append_encoded(std::string& out, const Column& field, const Record& local) {
    // Codes and digits are the same in Big5, and are most of what is compared.
    if (field.member.kind == Member::Kind::text && field.field->type == FieldType::text) {
      const std::string_view text = field.member.in<Text>(local).view();
      const auto width = static_cast<std::size_t>(field.field->width);
      if (text.size() <= width && plain_field(text)) {
        out.append(text).append(width - text.size(), ' ');
        return;
      }
    }
    encoder_.append_value(out, *field.field, field.member.get(local), 0);
  }

  /// Whether the field differed and is written.
  bool write(Target& target, const Column& field, const Record& local) {
    if (Value* pending = cell(target, field.column)) {
      Value value = field.member.get(local);
      const bool differs =
          portal_.as_written(field.column, *pending) != portal_.as_written(field.column, value);
      *pending = std::move(value);
      return differs;
    }
    probe_.clear();
    append_encoded(probe_, field, local);
    if (probe_ == portal_.raw(target.row, field.column)) return false;
    Value value = field.member.get(local);
    if (portal_.get(target.row, field.column) == portal_.as_written(field.column, value)) return false;
    change_of(target).cells.push_back({field.column, std::move(value)});
    return true;
  }

  DbfTable::Change& change_of(Target& target) {
    if (target.change == std::string::npos) {
      target.change = changes_.size();
      changes_.push_back({.id = portal_.id(target.row)});
    }
    return changes_[target.change];
  }

  Value* cell(const Target& target, int column) {
    if (target.change == std::string::npos) return nullptr;
    for (DbfTable::Cell& each : changes_[target.change].cells) {
      if (each.column == column) return &each.value;
    }
    return nullptr;
  }

  const DbfSubset& portal_;
  CellEncoder encoder_;
  std::string probe_;
  std::vector<Column> key_, listed_;
  std::unordered_map<std::string, Target> found_;
  std::vector<DbfTable::Change> changes_;
};

std::optional<Selection> taken_rows(const Schema& table, const MergeRule& rule, const MergeOptions& options) {
  Selection selection{.schema = &table};
  if (rule.taking == Taking::term) {
    selection.conditions.push_back({{member_named(table, rule.by)}, options.term.classes()});
  } else if (rule.taking == Taking::cohort) {
    const std::vector<Text> digits = entry_digits(options.entry_years);
    if (digits.empty()) return std::nullopt;
    selection.conditions.push_back({{member_named(table, rule.by), 1, 1}, one_of(digits)});
  }
  for (const std::vector<std::string>* fields : {&rule.key, &rule.listed}) {
    for (const std::string& name : *fields) selection.only.push_back(member_named(table, name));
  }
  return selection;
}

/// The same choice made on a cell of the portal's file, as it holds it.
std::function<bool(std::string_view)> portal_rows_wanted(const MergeRule& rule, const MergeOptions& options) {
  if (rule.taking == Taking::term) {
    const std::string year = options.term.gvaryear(), semester = options.term.gvarul();
    return [year, semester](std::string_view code) {
      return code.size() >= 8 && code.starts_with(year) && code[7] == semester[0];
    };
  }
  std::string firsts;
  for (const Text& digit : entry_digits(options.entry_years)) firsts += digit.str();
  return [firsts](std::string_view number) {
    return !number.empty() && firsts.find(number[0]) != std::string::npos;
  };
}

}  // namespace

const std::vector<MergeRule>& merge_rules() {
  return rules;
}

const MergeRule& merge_rule(std::string_view table) {
  const auto found = std::ranges::find(rules, table, &MergeRule::table);
  if (found == rules.end()) throw Failure(fmt::format("資料表 {} 不能合併至網站", table));
  return *found;
}

std::vector<Text> entry_digits(std::span<const Text> entry_years) {
  std::vector<Text> digits;
  for (const Text& year : entry_years) {
    if (!year.blank()) digits.push_back(year.view().substr(year.view().size() - 1));
  }
  return digits;
}

MergeCounts portal_merge(Store& local, const MergeRule& rule, const fs::path& folder,
                         const MergeOptions& options, Store* notes) {
  const Schema& table = store_table(local, rule.table);
  const fs::path file = resolve_path(folder, rule.table + ".dbf");
  if (!fs::is_regular_file(file)) throw Failure("找不到網站的資料檔 " + path_text(file));
  // Built beside the old file, which stays whole until the new one is complete.
  std::optional<StagedFile> anew;
  const auto staged = [&](std::string_view bytes) {
    notes ? anew.emplace(file, *notes) : anew.emplace(file);
    anew->write(bytes);
    return anew->path();
  };
  // The portal's file holds every year: only the rows that the merge can meet are held, and a file that it
  // leaves as it was is not written.
  const DbfSubset portal(options.empty_first ? staged(emptied(file)) : file, rule.by,
                         portal_rows_wanted(rule, options));
  Merge merge(portal, table, rule);
  if (const auto selection = taken_rows(table, rule, options))
    local.scan_in_entry_order(*selection, [&](const Record& row) { merge.take(row); });
  if (merge.changes_nothing() && !anew) return merge.counts;
  DbfTable copy(anew ? anew->path() : staged(whole(file)), file);
  merge.save(copy);
  anew->commit();
  merge.counts.losses = copy.losses();
  return merge.counts;
}

std::string merge_line(const MergeRule& rule, const MergeCounts& counts) {
  return fmt::format("{} 共新增{}筆資料，更新{}筆資料!\r", rule.shown, counts.added, counts.updated);
}

Warnings upload_to_portal(Office& office, const fs::path& folder, const UploadOptions& options,
                          const std::function<void(const std::string&)>& line) {
  Warnings losses;
  std::optional<Snapshot> snapshot;
  const auto local = [&]() -> Store& {
    return (snapshot ? *snapshot : snapshot.emplace(office.store)).store();
  };
  const auto ticked = [&](const std::string& name) { return options.ticked.contains(name); };
  if (ticked("sir")) {
    if (std::string lost = write_portal_copy(local(), "sir", folder, office.store); !lost.empty())
      losses.add(lost);
    line("sir 上傳中完畢!");
  }
  if (ticked("comment")) {
    copy_comments(office, folder);
    line("comment 上傳完畢!");
  }
  if (ticked(description_file)) {
    write_description(office.store, folder);
    line("ostrel 上傳完畢!");
  }
  for (const MergeRule& rule : rules) {
    if (!ticked(rule.table)) continue;
    const MergeCounts counts = portal_merge(local(), rule, folder, options, &office.store);
    line(merge_line(rule, counts));
    if (!counts.losses.empty()) losses.add(counts.losses);
  }
  return losses;
}

}  // namespace ostrel::maintenance
