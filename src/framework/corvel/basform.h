#pragma once

#include "framework/corvel/grid.h"
#include "framework/corvel/output.h"
#include "framework/corvel/qryfunc.h"
#include "framework/corvel/recordbtn.h"
#include "framework/corvel/sltbtn.h"

namespace ostrel {

/// What the two maintenance screens share: the title, the rules around the body and the six buttons.
class MaintenanceScreen : public Screen {
 protected:
  /// The title is the window's caption too, until `setWindowTitle` gives another.
  MaintenanceScreen(Office& office, std::string_view title, Mode mode)
      : Screen(office, title, mode), title_(title) {}

  void lay_out_frame(const Item& body, Items foot);

  Sltbtn sltbtn_;

 private:
  std::string title_;
};

/// The record screen: one row at a time, edited in place.
template <Declared Rec>
class Basform : public MaintenanceScreen {
 protected:
  Basform(Office& office, std::string_view title, const Query<Rec>& rows, Mode mode = modeless)
      : MaintenanceScreen(office, title, mode), rows_(*this, rows) {
    hold<Rec>();
    rows_.on_lost = [this] { sltbtn_.stop_editing(); };
    sltbtn_.newcmd.does([this] {
      rows_.add();
      start_editing();
    });
    sltbtn_.editcmd.does([this] { sltbtn_.editing() ? sltbtn_.set_editing(false) : start_editing(); });
    sltbtn_.delcmd.does([this] {
      if (!rows_.empty() && confirm_delete(clerk_)) rows_.remove();
    });
    sltbtn_.qrycmd.does([this] { qryfunc_.open(); });
    sltbtn_.prncmd.does([this] {
      StoreTable table = rows_.table();
      output(office_, table);
    });
  }

  /// A field that can be changed in edit mode.
  template <class Cell>
  Binding field(Cell Rec::*member) {
    Binding binding = rows_.field(member);
    binding.open = [this] { return sltbtn_.editing() && !rows_.empty() && !rows_.gone(); };
    return binding;
  }

  /// A field that can also be changed from the opening until edit mode is first left.
  template <class Cell>
  Binding open_field(Cell Rec::*member) {
    Binding binding = rows_.field(member);
    binding.open = [this] { return sltbtn_.editing_or_fresh() && !rows_.empty() && !rows_.gone(); };
    return binding;
  }

  /// Enters edit mode with the focus in the first box.
  void start_editing() {
    if (rows_.gone()) return;
    sltbtn_.set_editing(true);
    focus_beside(*body_, true);
  }

  Button look_button(std::string_view caption = "看看(&V)", BrowseOptions options = {}) {
    return Button(caption, [this, options] { rows_.browse(options); });
  }

  /// `extras` stand beside the record buttons.
  void lay_out_record(const Item& body, Items extras = {}) {
    body_ = &body.widget();
    extras.insert(extras.begin(), {recordbtn_, Stretch{}});
    lay_out_frame(body, {Row{extras}, Row{sltbtn_}, qryfunc_});
  }

  Cursor<Rec> rows_;
  Recordbtn recordbtn_{rows_, clerk_};
  Qryfunc qryfunc_{clerk_, [this](const Text& key) { return rows_.seek(key); }};

 private:
  QWidget* body_ = nullptr;
};

/// The grid screen. Its cells can be typed into until edit mode is first left, and then only in edit mode.
template <Declared Rec>
class Basform1 : public MaintenanceScreen {
 protected:
  Basform1(Office& office, std::string_view title, const Query<Rec>& rows,
           typename Grid<Rec>::Columns columns, Mode mode = modeless)
      : MaintenanceScreen(office, title, mode),
        shown_(rows),
        grid_(
            office, [this] { return shown_.all(); }, std::move(columns)) {
    hold<Rec>();
    grid_.editable_when = [this] { return sltbtn_.editing_or_fresh(); };
    sltbtn_.newcmd.does([this] {
      grid_.add();
      grid_.focus();
      sltbtn_.set_editing(true);
    });
    sltbtn_.delcmd.does([this] {
      if (!grid_.empty() && confirm_delete(clerk_)) grid_.remove_current();
    });
    sltbtn_.prncmd.does([this] {
      StoreTable table(shown_);
      output(office_, table);
    });
  }

  /// `body` holds `grid_`.
  void lay_out_grid(const Item& body) { lay_out_frame(body, {sltbtn_}); }

  Query<Rec> shown_;
  Grid<Rec> grid_;
};

}  // namespace ostrel
