/*
 * Runs the office's credit comparison over every class of the current term with no user present. A
 * clerk that answers by itself takes the user's place, so a message that reports trouble has to
 * surface as an exception.
 */
#include "sample_school/failed_credits.h"

#include "credits/failed_files.h"
#include "credits/ntg_compare.h"
#include "framework/utility/office.h"
#include "school/queries.h"

namespace ostrel::sample {
namespace {

/// Agrees to every question; anything it is told means that the run went wrong.
class Unattended : public Clerk {
 public:
  void show(const Message& message) override {
    // Other icons are dropped without a trace, so a plain notice does not stop the run.
    if (message.icon == Icon::stop || message.icon == Icon::exclamation) throw Failure(message.text);
  }
  Answer answer(const Question&) override { return Answer::yes; }
  std::optional<std::filesystem::path> choose(const PathRequest&) override { return {}; }
  bool open_document(const std::filesystem::path&) override { return true; }

 protected:
  void send_to_print(const Printout&, PrintTo) override {}
};

}  // namespace

void compare_credits(const std::filesystem::path& root) {
  Unattended clerk;
  Office office(root, clerk);
  const credits::FailedRunOptions run{
      .stem = credits::usual_stem(office), .semester = office.term.semester, .to_workbook = false};
  credits::ntg_compare(office, classes_of(office.store, office.term).all(), run, {});
}

}  // namespace ostrel::sample
