/*
 * A screen where SQL lines are typed into a grid over the command table, run together and their
 * results shown. A run reads the lines back from the store, executes them behind a window that can
 * stop them, then tells the summary and opens a browser for each SELECT.
 */
#include <QScopedValueRollback>

#include "framework/corvel/corvel.h"
#include "framework/corvel/work_window.h"
#include "maintenance/command_console.h"
#include "school/tables.h"

namespace ostrel::maintenance {
namespace {

class CommandScreen : public Screen {
 public:
  explicit CommandScreen(Office& office) : Screen(office, "命令視窗") {
    hold_alone<Command>();
    // The grid needs a row to type into, so an empty table gets a blank one; blank rows are
    // skipped when the lines are run.
    if (!store_.from<Command>().exists()) store_.insert(Command{});
    lines_.on_past_end = [this] { lines_.add(); };
    lines_.lines(16);
    lay_out(Column{lines_, Row{Stretch{}, Button{"執行(&G)", [this] { run_lines(); }},
                               Button{"清除(&C)", [this] { clear(); }}}});
    lines_.focus();
  }

 private:
  void run_lines() {
    const std::vector<CommandLine> lines = command_lines(store_);
    if (lines.empty()) return clerk_.tell("沒有可執行的命令");
    // The running window answers the clerk; a press of 執行 that was on its way meanwhile runs nothing.
    if (running_) return;
    // Puts the flag back on every way out, a thrown failure included; otherwise one failed run
    // would leave the button dead.
    const QScopedValueRollback running_now(running_, true);
    std::vector<CommandRows> results;
    try {
      WorkWindow running(this, "命令視窗的命令正在執行…\n按「停止」可以中止，所有命令都不會生效。",
                         {.stop = "停止", .share = false});
      // Asked again and again during the run; once the stop button makes it false, the run ends as
      // Cancelled.
      results = run_command_lines(office_, lines, [&running] { return running.goes_on(); });
    } catch (const Cancelled&) {
      return clerk_.tell("已停止執行，所有命令都沒有生效");
    }
    clerk_.tell(command_report(results));
    for (const CommandRows& result : results) {
      // Lines that only changed data have no rows to browse; their counts are in the summary.
      if (!result.selected()) continue;
      MemoryTable rows = selected_rows(result);
      browse(office_, rows, {.caption = rows.name() + "的查詢結果", .read_only = true});
    }
  }

  void clear() {
    store_.from<Command>().remove();
    lines_.reload();
  }

  bool running_ = false;
  Grid<Command> lines_{office_,
                       [this] { return store_.from<Command>().all(); },
                       {column("SQL 命令", &Command::fld).width(90).editable()}};
};

const Offer<CommandScreen> door{"command"};

}  // namespace
}  // namespace ostrel::maintenance
