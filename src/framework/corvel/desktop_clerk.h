#pragma once

#include "framework/utility/clerk.h"

namespace ostrel {

/// The clerk as the program meets them: through message boxes, choosers and the desktop.
class DesktopClerk : public Clerk {
 public:
  void show(const Message& message) override;
  Answer answer(const Question& question) override;
  std::optional<std::filesystem::path> choose(const PathRequest& request) override;
  bool open_document(const std::filesystem::path& file) override;

 protected:
  void send_to_print(const Printout& printout, PrintTo destination) override;
};

}  // namespace ostrel
