#include "framework/corvel/directory.h"

#include "framework/corvel/desk.h"

namespace ostrel {
namespace {

auto& makers() {
  static std::map<std::string, ScreenMaker, std::less<>> offered;
  return offered;
}

class SorryScreen : public Screen {
 public:
  explicit SorryScreen(Office& office) : Screen(office, "粉抱歉") {
    lay_out(Label{"粉抱歉!本版目前尚未提供這項功能"}.title());
    setContentsMargins(24, 24, 24, 24);
  }
};

const Offer<SorryScreen> sorry{"sorry"};

}  // namespace

void offer_screen(std::string name, ScreenMaker make) {
  makers().emplace(std::move(name), make);
}

bool is_offered(std::string_view name) {
  return makers().contains(name);
}

std::vector<std::string> offered_screens() {
  const auto names = std::views::keys(makers());
  return {names.begin(), names.end()};
}

Screen& open_screen(Office& office, std::string_view name) {
  const ScreenMaker make = makers().find(is_offered(name) ? name : "sorry")->second;
  return Desk::current().present(make(office));
}

}  // namespace ostrel
