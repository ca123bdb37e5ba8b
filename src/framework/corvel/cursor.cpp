#include "framework/corvel/cursor.h"

namespace ostrel {
namespace {

std::string key_text(const Record& row, const Selection& selection) {
  std::string text;
  for (const KeyPart& part : selection.order) {
    const Field& field = selection.schema->field_of(part.member);
    const std::string whole = big5::fit(field.shown(part.member.get(row)), field.width);
    text += part.position == 0 ? whole : big5::mid(whole, part.position, part.width);
  }
  return text;
}

}  // namespace

CursorBase::CursorBase(Screen& screen, Selection selection)
    : QObject(&screen), office_(screen.office()), selection_(std::move(selection)) {
  first();
}

void CursorBase::take(std::shared_ptr<Record> row) {
  const RowId before = id();
  row_ = std::move(row);
  gone_ = false;
  if (id() != before && on_move) on_move();
}

bool CursorBase::go_to(RowId id) {
  auto found = office_.store.records({.schema = selection_.schema, .ids = std::vector{id}});
  if (!found.empty()) take(found.front());
  return !found.empty();
}

void CursorBase::stand_on(const Table& rows, int position) {
  position_ = std::max(0, std::min(position, rows.size() - 1));
  if (rows.size() == 0 || !go_to(rows.id(position_))) take(nullptr);
}

bool CursorBase::step(int by) {
  const StoreTable rows = table();
  // A row that has dropped out has left its place to the next.
  const int from = rows.position_of(id()).value_or(by > 0 ? position_ - 1 : std::min(position_, rows.size()));
  if (from + by < 0 || from + by >= rows.size()) return false;
  stand_on(rows, from + by);
  return true;
}

bool CursorBase::seek(const Text& start) {
  Selection keys = selection_;
  for (const KeyPart& part : keys.order) keys.only.push_back(part.member);
  std::shared_ptr<Record> best;
  for (auto& row : office_.store.records(keys)) {
    if (!key_text(*row, keys).starts_with(start.view())) continue;
    const auto order = best ? compare(*row, *best, keys.order) : std::strong_ordering::less;
    if (order < 0 || (order == 0 && row->id < best->id)) best = std::move(row);
  }
  return best && go_to(best->id);
}

void CursorBase::remove() {
  if (!row_) return;
  position_ = table().position_of(id()).value_or(position_);
  office_.store.remove({.schema = selection_.schema, .ids = std::vector{id()}});
  row_.reset();
  stand_on(table(), position_);
}

void CursorBase::browse(BrowseOptions options) {
  StoreTable rows = table();
  options.start = id();
  go_to(ostrel::browse(office_, rows, options));
}

void CursorBase::reload() {
  if (!row_) return stand_on(table(), position_);
  if (gone_ || go_to(id())) return;
  // It stays, closed, so that nothing typed next can land in the row that has taken its place.
  gone_ = true;
  if (on_lost) on_lost();
}

Binding CursorBase::field(Member member) {
  Binding binding;
  binding.field = selection_.schema->field_of(member);
  binding.get = [this, member, blank = binding.field.blank()] { return row_ ? member.get(*row_) : blank; };
  binding.set = [this, member](const Value& value) {
    if (row_) office_.store.set(*selection_.schema, *row_, member, value);
  };
  binding.open = [this] { return !empty() && !gone_; };
  return binding;
}

}  // namespace ostrel
