#pragma once

#include "framework/panels/clmark_pick.h"
#include "framework/utility/runs.h"

namespace ostrel {

/// A screen that prints something for the classes whose mark is in its 班級記號 box.
class ClassPrintScreen : public Screen {
 protected:
  using Print = std::function<void(const std::vector<Class>& picked)>;

  using Screen::Screen;

  /// Afterwards the list shows the marked classes, unless the print closed the screen.
  Button print_button(Print print, std::string_view caption = "列印(&P)") {
    return Button{caption, [this, print] {
                    print(classes_.found_picked());
                    if (isHidden()) return;
                    classes_.show_marked();
                    classes_.list.focus();
                  }};
  }

  /// For a button of its own.
  ClmarkPick& classes() { return classes_; }

  void lay_out_beside_classes(Items options, const Items& buttons) {
    options.push_back(Stretch{});
    options.insert(options.end(), buttons.begin(), buttons.end());
    options.push_back(CloseButton{});
    lay_out(Row{classes_, Column{options}});
  }

 private:
  ClmarkPick classes_{office_, {.mark_box = true}};
};

}  // namespace ostrel
