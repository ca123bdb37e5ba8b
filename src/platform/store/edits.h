#pragma once

#include "platform/store/edited_rows.h"
#include "platform/store/store.h"

namespace ostrel {

/// Rows that a job changes in memory and then saves at once: only the fields that changed are written.
/// References to the rows stay valid while more are added.
template <Declared Row>
class Edits : public EditedRows<Row> {
 public:
  /// The rows are of one table.
  Edits(Store& store, std::vector<Row> rows) : EditedRows<Row>(std::move(rows)), store_(&store) {}

  /// Ends the edits: read the rows again to change them further.
  void save() {
    std::vector<RowId> gone;
    std::vector<Store::Revision> kept;
    std::vector<Record*> added;
    for (std::size_t each = 0; each < rows_.size(); ++each) {
      Row& row = rows_[each];
      const bool is_new = each >= stored_.size();
      if (removed_.contains(&row)) {
        if (!is_new) gone.push_back(stored_[each].id);
      } else if (is_new) {
        row.stored_in = &table_for_new(row);
        added.push_back(&row);
      } else {
        kept.push_back({&stored_[each], &row});
      }
    }
    const Schema& schema = stored_.empty() ? schema_of<Row>() : table_holding(stored_.front());
    Transaction transaction(*store_);
    if (!gone.empty()) store_->remove({.schema = &schema, .ids = std::move(gone)});
    store_->update(schema, kept);
    store_->insert_placed(added);
    transaction.commit();
  }

 private:
  using EditedRows<Row>::rows_, EditedRows<Row>::stored_, EditedRows<Row>::removed_;

  Store* store_;
};

}  // namespace ostrel
