#pragma once

#include <unordered_map>

#include "platform/store/store.h"

namespace ostrel {

/// Some rows of a stored table as a Table. It reads the ids and the keys of the order at first, and
/// whole rows only a page at a time, as they are looked at.
class StoreTable : public Table {
 public:
  StoreTable(Store& store, Selection selection);
  template <Declared Row>
  explicit StoreTable(const Query<Row>& query) : StoreTable(query.store(), query.selection()) {}

  std::string name() const override { return selection_.schema->name; }
  std::span<const Field> fields() const override { return selection_.schema->fields; }
  int size() const override { return static_cast<int>(ids_.size()); }
  RowId id(int row) const override { return ids_.at(row); }
  /// A row that another PC has deleted reads blank until `reload`.
  Value get(int row, int column) const override;
  void set(int row, int column, const Value& value) override;
  void append() override;
  void remove(int row) override;
  void reload() override;

 private:
  Record& record(int row) const;

  Store& store_;
  Selection selection_;
  std::vector<RowId> ids_;
  mutable std::unordered_map<RowId, std::shared_ptr<Record>> cache_;
};

}  // namespace ostrel
