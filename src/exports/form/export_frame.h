#pragma once

#include "exports/export_text.h"
#include "exports/export_walk.h"
#include "framework/panels/roster_list.h"

namespace ostrel::exports {

struct FrameOptions {
  std::string purpose;       ///< what the file is for, in the caption of its preview
  bool every_grade = false;  ///< lists the marked classes of all grades at opening, all grade buttons work
  bool clearing_shows_all = false;  ///< class 消記 clears the whole term; else the classes shown
  bool empty_marks_take_all = false;
  bool keeps_withdrawn = false;
  bool in_seat_order = true;  ///< else by student number
  std::string serial_tip;     ///< of the 班級代碼 box; none without a tip
  /// Told once for each exported class without a serial number, which goes out all the same.
  std::string unnumbered_class;
  bool notice_closed = true;  ///< the preview notice ends the file's name with 「>」
};

/// The screens that export chosen students of marked classes into a file for an outside body: the
/// classes beside their members, the marks, a preview and the writing. A screen adds its boxes, its
/// checks and its record.
class ExportFrame : public Screen {
 protected:
  ExportFrame(Office& office, std::string_view caption, const FrameOptions& options);

  /// The lists with their marking controls, and the screen's own controls beside them.
  void lay_out_with(const Items& own);
  /// The 班級代碼 box.
  Check class_serial_check();

  ExportChoice choice() const;

  /// Runs an export: `collect` fills the work table from the walk of what is chosen; the table is shown for
  /// a last look and what is left of it, given its final form by `settle`, written to `file`. Then the
  /// notices are told.
  void run_export(const std::filesystem::path& file,
                  const std::function<MemoryTable(const ExportWalk&, ShortenedYears&)>& collect,
                  const std::function<void(MemoryTable&)>& settle = {});

  ClmarkPick classes_;
  RosterList roster_;
  Text student_mark_, mark_;
  bool with_class_serial_ = true;

 private:
  FrameOptions options_;
};

}  // namespace ostrel::exports
