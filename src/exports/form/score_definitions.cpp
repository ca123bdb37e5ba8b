/*
 * Supplies the three buttons, and the dialogs behind them, that edit, import and export the score
 * definitions. The dialogs are templates over the definition type; overloads of columns_of give
 * the grid its columns. An import has two stages: opening a file checks it and keeps it as the
 * source, and the import button then works on that source, provided the box still names it.
 */
#include "exports/form/score_definitions.h"

#include "exports/score_definitions.h"
#include "framework/corvel/browse.h"
#include "framework/utility/documents.h"
#include "platform/files/dbf.h"
#include "platform/files/paths.h"

namespace ostrel::exports {
namespace {

constexpr const char* no_source = "請先選擇檔案開啟";

// The pointer argument is never read; its type alone picks the overload, which is why the grid can
// pass a null pointer.
std::vector<GridColumn<Uvcode>> columns_of(const Uvcode*) {
  return {column("項次", &Uvcode::uvcode).mask("99").editable(), column("欄位名稱", &Uvcode::name).editable(),
          column("課程代碼", &Uvcode::cr_no).mask("XXXXX").editable(),
          column("年級", &Uvcode::grade).mask("9").editable(),
          column("學期", &Uvcode::sem).mask("9").editable()};
}

std::vector<GridColumn<Uvcodes>> columns_of(const Uvcodes*) {
  return {column("項次", &Uvcodes::uvcode).mask("99").editable(),
          column("欄位名稱", &Uvcodes::name).editable(),
          column("課程代碼", &Uvcodes::cr_no).mask("XXXXX").editable()};
}

template <class Definition>
class EditorDialog : public Screen {
 public:
  explicit EditorDialog(Office& office) : Screen(office, Definitions<Definition>::editor_caption) {
    rows_.setObjectName("definitions");
    rows_.lines(20);
    lay_out(Column{rows_, Row{Stretch{}, CloseButton{}}});
  }

 private:
  // The rows come from a function and not from a stored copy, so the grid can fetch them from the
  // store itself.
  Grid<Definition> rows_{office_, [this] { return definitions<Definition>(store_); },
                         columns_of(static_cast<Definition*>(nullptr))};
};

template <class Definition>
class ImportDialog : public Screen {
 public:
  explicit ImportDialog(Office& office) : Screen(office, "匯入資料作業視窗") {
    // A dialog closed without a choice gives an empty optional and leaves the present source as it
    // is.
    const PathChosen open = [this](const std::optional<std::filesystem::path>& chosen) {
      if (chosen) open_source(*chosen);
    };
    lay_out(Column{path_box(office, "[來源]", file_name_, {"資料檔", "*.dbf"}, open, "開啟"),
                   Row{Stretch{}, Button{"流覽(&W)", [this] { browse(office_, source()); }},
                       Button{"匯入(&T)", [this] { import(); }}, CloseButton{"結束(&X)"}}});
  }

 private:
  /// A second choice takes the place of the first, once it is known to be fit.
  void open_source(const std::filesystem::path& file) {
    file_name_ = path_text(file);
    // The old source goes before the new file is opened. If opening or checking then throws, no
    // source is left, and source() refuses until a fit file is chosen.
    source_.reset();
    DbfTable chosen(file);
    check_source<Definition>(chosen);
    // The table is moved in only after the check has passed, so source_ never holds a file that
    // failed it.
    source_.emplace(std::move(chosen));
  }

  /// The source that was opened, while the box still names it.
  DbfTable& source() {
    // The order matters: source_ is tested before it is dereferenced. The path comparison catches
    // a name typed over after the opening: with a.dbf opened and b.dbf in the box, the import is
    // refused.
    if (file_name_.blank() || !source_ || office_.path(file_name_) != source_->file())
      throw Failure(no_source);
    return *source_;
  }

  void import() {
    DbfTable& rows = source();
    // The operator sees the rows before they replace the definitions, and once more afterwards.
    browse(office_, rows);
    // Has to stand between the look and the import, so that the import works on reloaded rows and
    // not on the state in which browsing left the table.
    rows.reload();
    import_definitions<Definition>(store_, rows);
    browse(office_, rows);
  }

  Text file_name_;
  std::optional<DbfTable> source_;
};

template <class Definition>
class ExportDialog : public Screen {
 public:
  explicit ExportDialog(Office& office) : Screen(office, "匯出資料作業視窗") {
    lay_out(Column{Box{"[來源]", file_name_}.width(64).named("file"),
                   Row{Stretch{}, Button{"匯出(&T)", [this] { export_rows(); }}, CloseButton{"結束(&X)"}}});
  }

 private:
  void export_rows() {
    if (file_name_.blank()) throw Failure(no_source);
    // The export runs first, as the argument; what it reports as lost is told before the message
    // of completion.
    tell_losses(clerk_, export_definitions<Definition>(store_, office_.path(file_name_, ".dbf")));
    clerk_.tell("匯出完畢", Icon::question);
  }

  Text file_name_{path_text(definitions_file<Definition>(office_))};
};

}  // namespace

template <class Definition>
Items definition_buttons(Office& office) {
  // Returns a single item, a row of three buttons. They hold a reference to the office, which must
  // outlive them.
  return {Row{Button{"編輯", [&office] { run_dialog<EditorDialog<Definition>>(office); }},
              Button{"匯入", [&office] { run_dialog<ImportDialog<Definition>>(office); }},
              Button{"匯出", [&office] { run_dialog<ExportDialog<Definition>>(office); }}}};
}

// The template's body is visible only in this source file, so each definition type that a screen
// uses has to be instantiated here; otherwise the program does not link.
template Items definition_buttons<Uvcode>(Office&);
template Items definition_buttons<Uvcodes>(Office&);

}  // namespace ostrel::exports
