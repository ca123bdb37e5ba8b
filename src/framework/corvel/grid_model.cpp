/*
 * Answers Qt's questions about cells and headings from the grid's columns and values. data()
 * settles alignment, row colour and tips itself and passes texts and ticks to content(), which
 * reads the value afresh each time it is asked.
 */
#include "framework/corvel/grid_model.h"

#include "platform/text/failure.h"

namespace ostrel {
namespace {

const QColor current_row_colour{222, 235, 250};

// A value outside the options is shown as it is, so that it stays visible, but the field's blank
// value shows nothing.
std::string caption_of(const ColumnLook& column, const Value& value) {
  const auto found = option_for(value, column.entry.field, column.options);
  if (found) return column.options[*found].caption;
  const bool none_chosen = !column.options.empty() && value == column.entry.field.blank();
  return none_chosen ? "" : column.entry.shown(value);
}

Qt::Alignment alignment_of(const ColumnLook& column) {
  if (column.shown_width <= 2 && column.entry.field.type == FieldType::text) return Qt::AlignCenter;
  // A number shown through options appears as a caption, so it is aligned as text.
  const bool figure = column.entry.field.type == FieldType::number && column.options.empty();
  return Qt::AlignVCenter | (figure ? Qt::AlignRight : Qt::AlignLeft);
}

}  // namespace

// A reset makes the view forget its current cell and selection; a caller that wants them must note
// them first, as reload() does.
void GridView::Model::replace_rows(std::vector<RowId> ids) {
  beginResetModel();
  grid_.ids_ = std::move(ids);
  endResetModel();
}

QVariant GridView::Model::data(const QModelIndex& index, int role) const {
  if (role == Qt::TextAlignmentRole) return alignment_of(grid_.columns_[index.column()]).toInt();
  if (role == Qt::BackgroundRole && index.row() == grid_.position()) return current_row_colour;
  if (role == Qt::ToolTipRole) return headerData(index.column(), Qt::Horizontal, role);
  if (role != Qt::DisplayRole && role != Qt::CheckStateRole) return {};
  try {
    return content(index, role);
  } catch (const Failure&) {  // painting has nobody to tell; the next action meets the same failure
    return {};
  }
}

QVariant GridView::Model::content(const QModelIndex& index, int role) const {
  const ColumnLook& column = grid_.columns_[index.column()];
  const bool logical = column.entry.field.type == FieldType::logical;
  // A logical column answers only with a tick and the others only with text; a tick state for a
  // text cell would draw a box in it.
  if (logical != (role == Qt::CheckStateRole)) return {};
  const Value value = grid_.value(index.row(), index.column());
  if (logical) return value == Value(true) ? Qt::Checked : Qt::Unchecked;
  return qt(caption_of(column, value));
}

QVariant GridView::Model::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  const ColumnLook& column = grid_.columns_[section];
  if (role == Qt::ToolTipRole && !column.tip.empty()) return plain_tip(column.tip);
  return role == Qt::DisplayRole ? qt(column.heading) : QVariant();
}

}  // namespace ostrel
