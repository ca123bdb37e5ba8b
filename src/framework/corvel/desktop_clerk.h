#pragma once

#include <QPointer>
#include <QProgressDialog>

#include "framework/utility/clerk.h"

namespace ostrel {

/// The clerk as the program meets them: through message boxes, choosers and the desktop.
class DesktopClerk : public Clerk {
 public:
  void show(const Message& message) override;
  Answer answer(const Question& question) override;
  std::optional<std::filesystem::path> choose(const PathRequest& request) override;
  /// Whether the desktop could open it is told later, when its opener has ended.
  bool open_document(const std::filesystem::path& file) override;
  void not_opened(const std::filesystem::path& file) override;
  bool keeps_waiting(std::chrono::milliseconds waited) override;
  bool keeps_waiting_for(const std::filesystem::path& file, std::chrono::milliseconds waited) override;

 protected:
  void send_to_print(const Printout& printout, PrintTo destination) override;

 private:
  /// A modal window that says why, once the wait is long enough to be seen.
  bool waits(std::string_view why, std::chrono::milliseconds waited);
  /// Once the waits have stopped coming for a while.
  void stop_waiting();

  QPointer<QProgressDialog> waiting_;
};

}  // namespace ostrel
