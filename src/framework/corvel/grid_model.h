/*
 * Presents the grid to Qt as a flat table while holding no rows itself: the counts and values come
 * from the grid, which owns the model as its parent.
 */
#pragma once

#include <QAbstractTableModel>

#include "framework/corvel/grid_view.h"

namespace ostrel {

/// Shows a GridView's cells to Qt. Editing is the view's own business.
class GridView::Model : public QAbstractTableModel {
 public:
  explicit Model(GridView& grid) : QAbstractTableModel(&grid), grid_(grid) {}

  void replace_rows(std::vector<RowId> ids);

  // Qt asks this of cells too; zero says that they have no children.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : grid_.size(); }
  int columnCount(const QModelIndex&) const override { return static_cast<int>(grid_.columns_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QVariant content(const QModelIndex& index, int role) const;

  GridView& grid_;
};

}  // namespace ostrel
