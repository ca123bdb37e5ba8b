#pragma once

#include "framework/corvel/screen.h"

/// How screens are opened without being named. A screen offers itself at the end of its own file:
///
///     const Offer<CountyScreen> county{"county"};           // to the menu
///     const Offer<PerdataScreen> door{form::perdata};       // to other screens (forms.h)
namespace ostrel {

/// Opens a screen as the menu does, without arguments and without waiting for it. A name that no screen
/// has opens `sorry`.
Screen& open_screen(Office& office, std::string_view name);

bool is_offered(std::string_view name);
std::vector<std::string> offered_screens();

using ScreenMaker = std::unique_ptr<Screen> (*)(Office&);
void offer_screen(std::string name, ScreenMaker make);

/// Opens a screen as a dialog, waits for it and returns its `answer()`, if it has one.
template <std::derived_from<Screen> Dialog, class... Arguments>
auto run_dialog(Office& office, Arguments&&... arguments) {
  Dialog dialog(office, std::forward<Arguments>(arguments)...);
  dialog.run();
  if constexpr (requires { dialog.answer(); }) return dialog.answer();
}

template <class Signature>
class Door;

/// The typed way into a dialog of another folder. A dialog that declines to open, by throwing Cancelled,
/// gives a blank result.
template <class Result, class... Arguments>
class Door<Result(Arguments...)> {
 public:
  Result operator()(Office& office, Arguments... arguments) const {
    if (!open_) {
      open_screen(office, "sorry");
      throw Cancelled();
    }
    try {
      return open_(office, std::move(arguments)...);
    } catch (const Cancelled&) {
      return Result();
    }
  }

  void lead_to(Result (*open)(Office&, Arguments...)) { open_ = open; }

  template <class Dialog>
  void lead_to() {
    open_ = [](Office& office, Arguments... arguments) {
      return static_cast<Result>(run_dialog<Dialog>(office, std::move(arguments)...));
    };
  }

 private:
  Result (*open_)(Office&, Arguments...) = nullptr;
};

/// Offers a function, for a door behind which more happens than one dialog.
struct OfferJob {
  template <class Signature, class Job>
  OfferJob(Door<Signature>& door, Job job) {
    door.lead_to(job);
  }
};

template <std::derived_from<Screen> Offered>
struct Offer {
  explicit Offer(std::string name) {
    offer_screen(std::move(name),
                 [](Office& office) -> std::unique_ptr<Screen> { return std::make_unique<Offered>(office); });
  }

  template <class Signature>
  explicit Offer(Door<Signature>& door) {
    door.template lead_to<Offered>();
  }
};

}  // namespace ostrel
