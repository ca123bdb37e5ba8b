/*
 * Lets the user pick a teacher from a list and returns the whole record, or nothing when none was
 * picked.
 */
#include "framework/corvel/corvel.h"

namespace ostrel::registry {
namespace {

class Sirno1Dialog : public Screen {
 public:
  explicit Sirno1Dialog(Office& office) : Screen(office, "導師代碼快速輸入視窗") {
    hold<Sir>();
    // Each option's value is the teacher's place, counted before the option is added. The third
    // teacher gets "2", and answer() reads teachers_.at(2).
    Options choices;
    for (const Sir& teacher : teachers_)
      choices.emplace_back(teacher.sr_no.padded(6) + teacher.sr_name, Text(std::to_string(choices.size())));
    const auto code_and_name = [this] {
      const Sir teacher = answer().value_or(Sir());
      return Text(teacher.sr_no.padded(5) + teacher.sr_name);
    };
    lay_out(Column{Row{Box{"教師代碼", bound(code_and_name)}.width(16),
                       DropDown{"", chosen_, choices}.named("teachers").width(16)},
                   Row{Stretch{}, CloseButton{"確定(&G)"}}});
  }

  std::optional<Sir> answer() const {
    if (chosen_.blank()) return std::nullopt;
    return teachers_.at(chosen_.number().to_int());
  }

 private:
  // Read once and never changed, since the places held in the options would otherwise point at
  // other teachers.
  const std::vector<Sir> teachers_ = store_.from<Sir>().order_by(Sir::by_code()).all();
  Text chosen_;  ///< a place in `teachers_`; their codes need not be unique
};

const Offer<Sirno1Dialog> door{form::sirno1};

}  // namespace
}  // namespace ostrel::registry
