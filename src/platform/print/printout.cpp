/*
 * Turns rows and a layout into pages of marks with their placeholders filled. For a requested page
 * the paginator tells which band stands where and for which rows; a Scope for each element then
 * decides whether it appears and resolves its expressions. Group keys are filled by a Scope too,
 * so the paginator calls back into this code while dealing rows. The paginator and the last row
 * made are state that const methods change.
 */
#include "platform/print/printout.h"

#include <algorithm>

namespace ostrel {

/// Fills the placeholders of one element at one place.
class Printout::Scope {
 public:
  Scope(const Printout& printout, const Placement& place, const Element& element, int page_number)
      : printout_(printout), place_(place), element_(element), page_number_(page_number) {}

  std::set<std::string> unknown_names;

  bool shown() {
    const bool written = element_.mark.kind == Mark::Kind::text || element_.mark.kind == Mark::Kind::barcode;
    // A text or barcode tied to a list vanishes when the list has no entry of its number. Marks of
    // other kinds depend on their conditions alone.
    if (written && !element_.list.empty() && !entry(place_.row)) return false;
    return std::ranges::all_of(element_.conditions, [this](std::string_view condition) {
      // An empty value and the text of false count as no. `negated` is also the number of
      // characters to cut off: 1 for a leading "!", otherwise 0.
      const bool negated = condition.starts_with('!');
      const std::string value = evaluated(condition.substr(negated));
      return negated == (value.empty() || value == to_text(false));
    });
  }

  std::string filled(std::string_view text) {
    std::string result;
    while (true) {
      // The closing brace is sought from the opening one on, so a lone "}" and an unclosed "{" are
      // copied as they stand.
      const std::size_t open = text.find('{'), close = text.find('}', open);
      if (close == std::string_view::npos) return result.append(text);
      result.append(text.substr(0, open)).append(evaluated(text.substr(open + 1, close - open - 1)));
      text.remove_prefix(close + 1);
    }
  }

 private:
  std::string evaluated(std::string_view expression) {
    const std::size_t open = expression.find('(');
    if (open == std::string_view::npos || !expression.ends_with(')')) {
      return std::string(trim(value(expression, place_.row)));
    }
    const std::string_view function = expression.substr(0, open);
    const std::string_view argument = expression.substr(open + 1, expression.size() - open - 2);
    // Lookups come first, so one registered as "sum" replaces the built-in.
    if (const auto found = printout_.lookups_.find(function); found != printout_.lookups_.end()) {
      return std::string(trim(found->second(value(argument, place_.row))));
    }
    if (function == "sum") return sum(argument).text();
    unknown_names.emplace(function);
    return {};
  }

  Number sum(std::string_view name) {
    Number total;
    for (int row = place_.first; row < place_.end; ++row) total += Number::leading(value(name, row));
    return total;
  }

  // The first source that knows the name wins: a table's column, the list entry, the row, the
  // values set on the printout, then the built-in names. A set value can thus replace {page}, but
  // not a column.
  std::string value(std::string_view pattern, int row) {
    std::string name(pattern);
    // For element number 2, "course#" is read as "course2", while "#" alone gives "2".
    if (const std::size_t at = name.find('#'); at != std::string::npos) {
      name.replace(at, 1, std::to_string(element_.number));
      if (pattern == "#") return name;
    }
    if (const auto column = printout_.columns_.find(name); column != printout_.columns_.end()) {
      const Field& field = printout_.table_->fields()[column->second];
      return field.secret ? "" : field.shown(printout_.table_->get(row, column->second));
    }
    const NamedValues* own = printout_.table_ ? nullptr : &printout_.row_at(row).values;
    for (const NamedValues* values : {entry(row), own, &printout_.values_}) {
      if (!values) continue;
      if (const auto found = values->find(name); found != values->end()) return to_text(found->second);
    }
    if (name == "page") return std::to_string(page_number_);
    if (name == "pages") return std::to_string(printout_.page_count());
    if (name == "group_page") return std::to_string(group_page());
    if (name == "group_pages") return std::to_string(group_pages());
    if (name == "continued") return to_text(group_page() > 1);
    if (name == "continues") return to_text(group_page() < group_pages());
    if (name == "row") return std::to_string(row - place_.first + 1);
    if (name == "count") return std::to_string(place_.end - place_.first);
    unknown_names.insert(std::move(name));
    return {};
  }

  /// The pages of the group, or of the whole printout without groups, from the page of its first row.
  int group_page() const { return page_number_ - first_page() + 1; }
  // A group with its first row on page 3 and its last on page 5 has 3 pages. On page 4
  // group_page() is 2, so the group is both continued and continues.
  int group_pages() const {
    return printout_.paginator_.page_of_row(printout_.source(), place_.end - 1) - first_page() + 1;
  }
  int first_page() const { return printout_.paginator_.page_of_row(printout_.source(), place_.first); }

  const NamedValues* entry(int row) const {
    if (printout_.table_) return nullptr;
    const auto& lists = printout_.row_at(row).lists;
    const auto list = lists.find(element_.list);
    if (list == lists.end() || element_.number < 1 || element_.number > std::ssize(list->second))
      return nullptr;
    return &list->second[element_.number - 1];
  }

  const Printout& printout_;
  const Placement& place_;
  const Element& element_;
  int page_number_;
};

Printout::Printout(Layout layout, std::vector<PrintRow> rows)
    : layout_(std::move(layout)), rows_(std::move(rows)) {}

// The rows made here are blank and only supply the count; row_at() gets their content from
// `make_row`.
Printout::Printout(Layout layout, int row_count, RowMaker make_row)
    : layout_(std::move(layout)), rows_(row_count), make_row_(std::move(make_row)) {}

// The table must not be null, as its fields are read at once. Of two fields with one name, the
// first keeps it.
Printout::Printout(Layout layout, std::shared_ptr<const Table> rows)
    : layout_(std::move(layout)), table_(std::move(rows)) {
  for (int column = 0; const Field& field : table_->fields()) columns_.emplace(field.name, column++);
}

// The paginator is not reset, so a value that the group key reads has to be set before pages are
// asked for.
Printout& Printout::set(std::string name, Value value) {
  values_.insert_or_assign(std::move(name), std::move(value));
  return *this;
}

Printout& Printout::lookup(std::string name, Lookup lookup) {
  lookups_.insert_or_assign(std::move(name), std::move(lookup));
  return *this;
}

// With a row maker, the reference lasts only until another row is asked for, since a single made
// row is kept.
const PrintRow& Printout::row_at(int row) const {
  if (!make_row_) return rows_[row];
  if (made_number_ != row) {
    made_row_ = make_row_(row);
    // Noted only after the row is made, so a maker that throws cannot leave the old row under the
    // new number.
    made_number_ = row;
  }
  return made_row_;
}

int Printout::row_count() const {
  return table_ ? table_->size() : static_cast<int>(rows_.size());
}

Paginator::Source Printout::source() const {
  const auto group_key = [this](int row) {
    // No page is known while rows are being grouped, so the key sees page number 0 and a range of
    // just this row, in which {row} and {count} are both 1.
    const Placement place{.row = row, .first = row, .end = row + 1};
    const Element none;
    return Scope(*this, place, none, 0).filled(layout_.group->by);
  };
  return {layout_, row_count(), group_key};
}

int Printout::page_count() const {
  return std::max(1, paginator_.page_count(source()));
}

Page Printout::page(int number) const {
  Page page;
  // Filling {pages} may deal further pages during this loop; the span stays valid through that.
  for (const Placement& place : paginator_.page(source(), number)) {
    for (const Element& element : place.band(layout_).elements) {
      Scope scope(*this, place, element, number);
      if (scope.shown()) {
        Mark& mark = page.marks.emplace_back(element.mark);
        mark.area = mark.area.moved(layout_.body.x + place.x, layout_.body.y + place.y);
        mark.text = scope.filled(mark.text);
      }
      // Merged for hidden elements too, so an unknown name in a condition is still reported.
      page.unknown_names.merge(scope.unknown_names);
    }
  }
  return page;
}

std::vector<std::string> Printout::texts(int page_number) const {
  std::vector<std::string> texts;
  for (Mark& mark : page(page_number).marks) {
    if (!trim(mark.text).empty()) texts.push_back(std::move(mark.text));
  }
  return texts;
}

}  // namespace ostrel
