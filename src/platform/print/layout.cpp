/*
 * Reads a TOML report layout into the bands, grid and measures that pagination works with. The
 * file is parsed and merged with the files it is based on, then a reader takes the paper first,
 * since the bands need its body width, and the header and footer before the labels, which share
 * the height left over. A last check makes sure that one row with all its bands fits on a page.
 * What is wrong is thrown as a failure.
 */
#include "platform/print/layout.h"

#include <map>

#include <fmt/format.h>

#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "platform/print/band_reader.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

/// Moves the nodes, which so keep their file and line for messages.
void inherit(toml::table& own, toml::table& base) {
  // The file's own value wins; only tables are merged key by key. An array present in both is kept
  // whole from the file itself, not joined with the base's.
  for (auto&& [key, node] : base) {
    if (!own.contains(key)) {
      node.visit([&, &name = key](auto& value) { own.insert(name, std::move(value)); });
    } else if (own[key].is_table() && node.is_table()) {
      inherit(*own[key].as_table(), *node.as_table());
    }
  }
}

toml::table parsed(const fs::path& file, int depth = 0) {
  toml::table table;
  try {
    table = toml::parse(read_file(file), path_text(file));
  } catch (const toml::parse_error& error) {
    throw layout_failure(error.source(), error.description());
  }
  if (const auto name = Stanza(table).text("based_on")) {
    // A chain that runs in a circle never ends by itself, so the depth stops it. Files at depths 0
    // to 8 may name a base, and one at depth 9 may not.
    if (depth > 8) throw Stanza(table).failure("based_on 引用了自己");
    const fs::path base_name = text_path(*name + ".toml"), beside = file.parent_path() / base_name;
    // A base is looked for in the same folder first, then among the shipped layouts. A file that
    // names itself skips the first step, so an installation's a.toml can be based on the shipped
    // a.toml.
    const bool own = beside != file && fs::exists(beside);
    toml::table base = parsed(own ? beside : shipped_folder() / "layouts" / base_name, depth + 1);
    inherit(table, base);
  }
  return table;
}

std::vector<double> paper_size(const Stanza& top) {
  static const std::map<std::string, std::vector<double>> papers{
      {"A3", {297, 420}}, {"A4", {210, 297}}, {"A5", {148, 210}}, {"B4", {257, 364}}, {"B5", {182, 257}}};
  // An array gives width and height directly. Named sizes are upright, and landscape later swaps
  // the two sides of either kind.
  if (top.find("paper") && top.find("paper")->is_array()) return top.lengths("paper", 2, 2);
  const auto found = papers.find(top.text("paper").value_or("A4"));
  if (found == papers.end()) throw top.failure("paper 必須是 A3、A4、A5、B4、B5 或 [寬, 高]");
  return found->second;
}

void read_paper(Layout& layout, const Stanza& top) {
  const std::vector<double> size = paper_size(top);
  const bool landscape = top.flag("landscape").value_or(false);
  layout.paper_width = size[landscape ? 1 : 0];
  layout.paper_height = size[landscape ? 0 : 1];
  std::vector<double> margins = top.lengths("margins", 1, 4);
  if (margins.empty()) margins = {15};
  // Margins run left, top, right, bottom, and a missing one copies its opposite: {10, 20} becomes
  // {10, 20, 10, 20}, which leaves 190 by 257 on A4. A single value is doubled first, because the
  // loop looks two places back from the end.
  if (margins.size() == 1) margins.push_back(margins[0]);
  while (margins.size() < 4) margins.push_back(margins[margins.size() - 2]);
  layout.body = {margins[0], margins[1], layout.paper_width - margins[0] - margins[2],
                 layout.paper_height - margins[1] - margins[3]};
  if (layout.body.width <= 0 || layout.body.height <= 0) throw top.failure("邊界超出紙張");
}

// Reads one layout and is then spent, as the result is moved out. The top-level style is the
// starting point for every band.
class LayoutReader {
 public:
  explicit LayoutReader(const Stanza& top)
      : top_(top), style_(Style().with(top)), blocks_(top.stanza("blocks")) {}

  Layout read(const std::string& name) {
    top_.allow_only(
        {" title based_on paper landscape margins blocks header footer group summary detail form labels ",
         Style::keys});
    layout_.name = name;
    layout_.title = top_.text("title").value_or(name);
    read_paper(layout_, top_);
    layout_.header = band(top_, "header");
    layout_.footer = band(top_, "footer");
    layout_.summary = band(top_, "summary");
    if (const auto group = top_.stanza("group")) read_group(*group);
    read_detail();
    check_height();
    return std::move(layout_);
  }

 private:
  Band band(const Stanza& owner, std::string_view key) const {
    const auto stanza = owner.stanza(key);
    // A band that the file leaves out has height 0 and no elements, so the sums of heights need no
    // special case.
    return stanza ? read_band(*stanza, style_, layout_.body.width, blocks_) : Band();
  }

  void read_group(const Stanza& group) {
    group.allow_only({" by new_page header footer "});
    const std::string by = group.text("by").value_or("");
    // Without a placeholder the text would be the same for every row, and no group would ever end.
    if (by.find('{') == std::string::npos) throw group.failure("[group] 必須有 by = \"{欄位}\"");
    layout_.group = {by, group.flag("new_page").value_or(false), band(group, "header"),
                     band(group, "footer")};
  }

  void read_detail() {
    if (!!top_.find("detail") + !!top_.find("form") + !!top_.find("labels") != 1) {
      throw top_.failure("[detail]、[form]、[labels] 必須恰有一個");
    }
    if (const auto labels = top_.stanza("labels")) return read_labels(*labels);
    // The default grid is one by one, which gives each row of a form a page of its own.
    if (top_.find("form")) layout_.grid = Layout::Grid{};
    layout_.detail = band(top_, layout_.grid ? "form" : "detail");
  }

  void read_labels(const Stanza& labels) {
    const int across = labels.count("across").value_or(1), down = labels.count("down").value_or(1);
    std::vector<double> spacing = labels.lengths("spacing", 2, 2);
    // Left out, the spacing is empty and this makes both gaps 0.
    spacing.resize(2);
    const double height = layout_.body.height - layout_.header.height - layout_.footer.height;
    // A row of labels has one gap fewer than labels, so one gap is added before dividing. Three
    // across in 190 mm with gaps of 5 step by 65, and each label is 60 wide.
    layout_.grid = {across, down, (layout_.body.width + spacing[0]) / across, (height + spacing[1]) / down};
    layout_.detail =
        read_band(labels, style_, layout_.grid->step_across - spacing[0], blocks_, " across down spacing ");
    if (layout_.detail.height > layout_.grid->step_down + hair) throw labels.failure("內容比標籤高");
  }

  void check_height() const {
    // The fullest case is a single row that opens and closes its group and is also the last, so it
    // brings every band. Since that fits on an empty page, the paginator can always place a row
    // after starting a new one.
    double needed =
        layout_.header.height + layout_.detail.height + layout_.summary.height + layout_.footer.height;
    if (layout_.group) needed += layout_.group->header.height + layout_.group->footer.height;
    if (needed > layout_.body.height + hair) {
      throw top_.failure(
          fmt::format("內容高 {:.1f} 公釐，邊界內只有 {:.1f} 公釐", needed, layout_.body.height));
    }
  }

  Stanza top_;
  Style style_;
  std::optional<Stanza> blocks_;
  Layout layout_;
};

}  // namespace

Layout read_layout(const fs::path& file) {
  const toml::table table = parsed(file);
  // The file's name without its extension becomes the layout's name, and its title too when none
  // is given.
  return LayoutReader(Stanza(table)).read(path_text(file.stem()));
}

Layout find_layout(const fs::path& root, std::string_view name) {
  const std::string file_name = fmt::format("{}.toml", name);
  const auto file = find_resource(root, "layouts", file_name);
  if (!file) throw Failure(fmt::format("找不到報表格式檔 {}", file_name));
  return read_layout(*file);
}

}  // namespace ostrel
