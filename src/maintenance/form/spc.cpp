#include "framework/corvel/corvel.h"
#include "maintenance/patches.h"

namespace ostrel::maintenance {
namespace {

class SpcScreen : public Screen {
 public:
  explicit SpcScreen(Office& office) : Screen(office, "") {
    lay_out(Row{Button{"spc1", [this] { tell(renumber_one_year_stage(store_)); }},
                Button{"spc2", [this] { tell(move_to_department_363(store_)); }}});
  }

 private:
  void tell(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) clerk_.tell(line, Icon::none);
  }
};

const Offer<SpcScreen> door{"spc"};

}  // namespace
}  // namespace ostrel::maintenance
