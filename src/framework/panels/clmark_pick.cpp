/*
 * Builds a class list over the marks stored with the classes, and the buttons that set them. The
 * list gets its rows from read(), which goes by marked_only_ and opening_. Most buttons write
 * marks to the store, then call show_marked(), which sets those flags before it rewinds the list.
 */
#include "framework/panels/clmark_pick.h"

#include "framework/utility/runs.h"

namespace ostrel {
namespace {

Grid<Class>::Columns columns_for(const ClmarkOptions& options) {
  using enum ClmarkOptions::Columns;
  Grid<Class>::Columns columns{mark_column("記", options.mark)};
  if (options.shows_code) columns.push_back(column("班級代碼", &Class::cl_no));
  columns.push_back(column("班級名稱", &Class::cl_name));
  // The levels are ordered and add up: head_counts passes this test too, and so gives 導師, (上) and
  // (下) but not 頁碼.
  if (options.columns >= teacher && options.shows_teacher)
    columns.push_back(column("導師", &Class::cl_sir).width(8));
  if (options.columns >= head_counts) {
    columns.push_back(column("(上)", &Class::cl_numu));
    columns.push_back(column("(下)", &Class::cl_numl));
  }
  if (options.columns >= serial_number) columns.push_back(column("頁碼", &Class::t_page));
  return columns;
}

}  // namespace

// The list is declared after the options and the view flags, so both are ready when its columns
// are built and its reader can run. Moving it above them in the class would break that.
ClmarkPick::ClmarkPick(Office& office, ClmarkOptions options)
    : office_(office),
      options_(std::move(options)),
      list(
          office, [this] { return read(); }, columns_for(options_)) {
  list.setObjectName("classes");
  list.lines(14);
  Items parts{list};
  if (!options_.heading.empty()) parts.insert(parts.begin(), Label{options_.heading}.bold());
  if (options_.buttons) parts.push_back(Row{controls()});
  if (options_.mark_box) parts.push_back(Box{"班級記號", box_mark}.mask("!"));
  fill_with(*this, Column{parts});
}

Items ClmarkPick::controls() {
  clear_button = Button{"消記", [this] { clear_marks(); }}.named("clear_class_marks");
  Items controls{Check{"記號", ticked_}.tip("僅顯示作上記號的班級").on_change([this] {
                   ticked_ ? show_marked() : show_all();
                 }),
                 *clear_button, grade_button(1, "選擇一年級"), grade_button(2, "選擇二年級"),
                 grade_button(3, "選擇三年級")};
  if (options_.all_button) {
    all_button.emplace("A", [this] { mark_all(); });
    controls.push_back(disabled_if_asked(all_button->tip(options_.all_tip), "A"));
  }
  if (options_.s_button) {
    // Makes the action for either mouse button: true for the left click, false for the right.
    const auto marking = [this](bool elective_groups) {
      return [this, elective_groups] {
        marks().mark_kind(elective_groups);
        show_marked();
      };
    };
    controls.push_back(
        Button{"S", marking(true)}.on_right_click(marking(false)).tip("(左鍵:選出/右鍵:過濾)選修課班級"));
  }
  return controls;
}

Button ClmarkPick::grade_button(int grade, std::string_view tip) {
  const Action mark = [this, grade] {
    marks().mark_grade(grade, !options_.grades_mark_this_term);
    show_marked();
  };
  return disabled_if_asked(Button{std::to_string(grade), mark}.tip(tip), std::to_string(grade));
}

// The caption is looked up as a substring: with "12A" the buttons 1, 2 and A come back disabled
// for good, and 3 comes back unchanged.
Button ClmarkPick::disabled_if_asked(Button button, std::string_view caption) const {
  if (options_.disabled_buttons.find(caption) == std::string::npos) return button;
  return button.enabled_when([] { return false; });
}

std::vector<Class> ClmarkPick::found_picked() const {
  return found(picked(), marked_classes(box_mark));
}

std::vector<Class> ClmarkPick::found_shown() const {
  // Goes by marked_only_ and not by the tick box, because a button can change the view without
  // moving the tick.
  return found(shown(), marked_only_ ? "作上記號的班級" : "班級");
}

Term ClmarkPick::term() const {
  return {office_.term.year, options_.semester.value_or(office_.term.semester)};
}

std::vector<Class> ClmarkPick::read() const {
  std::vector<Class> classes = marked_only_ ? marks().marked() : marks().all();
  // The option tells which classes to keep, so its negation picks those to erase. Once
  // show_marked() or show_all() has run, opening_ stays false and the narrowing does not return.
  if (opening_ && options_.at_opening) std::erase_if(classes, std::not_fn(options_.at_opening));
  return classes;
}

void ClmarkPick::show_marked() {
  opening_ = false;
  marked_only_ = true;
  list.rewind();
}

void ClmarkPick::show_all() {
  opening_ = false;
  marked_only_ = false;
  list.rewind();
}

void ClmarkPick::mark_all() {
  marks().mark_all("A");
  show_marked();
}

// Blanks the mark field named in the options, either for the listed classes or for all that
// marks() covers. With clearing_shown_only an empty list writes nothing.
void ClmarkPick::clear_marks() {
  if (options_.clearing_shown_only) {
    if (!list.empty())
      office_.store.where(&Class::cl_no, one_of(list.rows(), &Class::cl_no)).set(options_.mark, Text());
  } else {
    marks().mark_all("");
  }
  if (options_.clearing_shows_all) show_all();
}

}  // namespace ostrel
