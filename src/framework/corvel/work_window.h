#pragma once

#include <string_view>

#include <QElapsedTimer>
#include <QProgressDialog>

namespace ostrel {

/// How a work window shows the job.
struct WorkLook {
  std::string_view stop = "取消";  ///< the caption of its button
  bool share = true;               ///< whether the job tells its share done; else the bar only moves
};

/// A window over the screen while a long job works, with its share done and 取消. It is modal, and the events
/// are processed at the job's steps, so the program goes on answering and 取消 is all that can be pressed.
/// It passes with the job, so no message is its child.
class WorkWindow {
 public:
  WorkWindow(QWidget* over, std::string_view text, WorkLook look = {});
  WorkWindow(const WorkWindow&) = delete;
  WorkWindow& operator=(const WorkWindow&) = delete;

  /// Shows the text and the share done, from 0 to 1; false once 取消 has been pressed.
  bool goes_on(std::string_view text, double done);
  /// The same where only the text moves.
  bool goes_on(std::string_view text);
  /// Answers the clerk without news of the work.
  bool goes_on();

 private:
  QProgressDialog window_;
  QElapsedTimer answered_;
};

}  // namespace ostrel
