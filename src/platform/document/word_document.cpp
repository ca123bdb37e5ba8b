#include "platform/document/word_document.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/document/docx_parts.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "platform/files/zip_writer.h"
#include "platform/text/failure.h"
#include "platform/text/xml_characters.h"

namespace ostrel {
namespace {

/// A field of a text: "{name}", or "{2.name}" for the second record of a repeated element.
struct FieldMark {
  std::size_t start = 0, end = 0;
  int slot = 1;
  std::string_view name;
};

std::optional<FieldMark> next_field(std::string_view text, std::size_t from) {
  for (std::size_t open = text.find('{', from); open != std::string_view::npos;
       open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) return std::nullopt;
    FieldMark mark{.start = open, .end = close + 1};
    std::string_view inside = text.substr(open + 1, close - open - 1);
    if (const auto dot = inside.find('.'); dot != std::string_view::npos) {
      const auto [end, error] = std::from_chars(inside.data(), inside.data() + dot, mark.slot);
      if (error != std::errc() || end != inside.data() + dot || mark.slot < 1) continue;
      inside.remove_prefix(dot + 1);
    }
    if (inside.empty() || !std::ranges::all_of(inside, [](char each) {
          return each == '_' || (each >= 'a' && each <= 'z') || (each >= '0' && each <= '9');
        }))
      continue;
    mark.name = inside;
    return mark;
  }
  return std::nullopt;
}

/// The texts under the root, but for those inside the elements of `skipped`.
template <class Visit>
void each_text(pugi::xml_node root, Visit visit, std::span<const pugi::xml_node> skipped = {}) {
  const auto inside_skipped = [&](pugi::xml_node node) {
    for (; node; node = node.parent())
      if (std::ranges::find(skipped, node) != skipped.end()) return true;
    return false;
  };
  for (const pugi::xpath_node found : root.select_nodes(".//w:t | self::w:t"))
    if (!inside_skipped(found.node())) visit(found.node());
}

/// What fills the fields of one place: the records of a repeated element, when it is one, over the heading.
class FieldValues {
 public:
  FieldValues(const std::filesystem::path& file, const DocumentFields& heading,
              std::span<const DocumentFields> records = {}, bool repeated = false)
      : file_(file), heading_(heading), records_(records), repeated_(repeated) {}

  std::string_view of(const FieldMark& mark) const {
    if (repeated_) {
      const auto slot = static_cast<std::size_t>(mark.slot - 1);
      if (slot >= records_.size()) return {};  // the blank labels after the last
      if (const auto found = records_[slot].find(mark.name); found != records_[slot].end())
        return found->second;
    }
    if (const auto found = heading_.find(mark.name); found != heading_.end()) return found->second;
    throw Failure(fmt::format("文件範本 {} 的欄位 {{{}}} 沒有資料。", path_text(file_), mark.name));
  }

 private:
  const std::filesystem::path& file_;
  const DocumentFields& heading_;
  std::span<const DocumentFields> records_;
  bool repeated_;
};

void fill_texts(pugi::xml_node root, const FieldValues& values,
                std::span<const pugi::xml_node> skipped = {}) {
  each_text(
      root,
      [&](pugi::xml_node text) {
        const std::string_view original = text.text().get();
        std::string filled;
        std::size_t done = 0;
        for (auto mark = next_field(original, 0); mark; mark = next_field(original, done)) {
          filled.append(original.substr(done, mark->start - done)).append(values.of(*mark));
          done = mark->end;
        }
        if (done == 0) return;
        filled.append(original.substr(done));
        text.text().set(xml_text(filled).c_str());
        // Blanks at either end of a field's text are kept.
        text.remove_attribute("xml:space");
        text.append_attribute("xml:space") = "preserve";
      },
      skipped);
}

/// How many records one repeated element holds: the highest slot that its fields name.
int slots_of(pugi::xml_node repeated) {
  int slots = 1;
  each_text(repeated, [&](pugi::xml_node text) {
    const std::string_view value = text.text().get();
    for (auto mark = next_field(value, 0); mark; mark = next_field(value, mark->end))
      slots = std::max(slots, mark->slot);
  });
  return slots;
}

/// The paragraph that begins each page: it breaks the page before it, and is too small to move what
/// follows.
void begin_page(pugi::xml_node body, pugi::xml_node before, bool breaks) {
  pugi::xml_node properties = body.insert_child_before("w:p", before).append_child("w:pPr");
  if (breaks) properties.append_child("w:pageBreakBefore");
  pugi::xml_node spacing = properties.append_child("w:spacing");
  for (const auto& [name, value] :
       {std::pair{"w:before", "0"}, {"w:after", "0"}, {"w:line", "20"}, {"w:lineRule", "exact"}})
    spacing.append_attribute(name) = value;
  properties.append_child("w:rPr").append_child("w:sz").append_attribute("w:val") = "2";
}

/// The element marked to be repeated for the records: the node itself or one inside it.
pugi::xml_node repeated_in(pugi::xml_node node) {
  if (node.attribute("repeat")) return node;
  return node.find_node([](pugi::xml_node each) { return each.attribute("repeat"); });
}

/// The records of each page: a group starts a page, and fills as many as it needs of `per_page` records each
/// (of one page when that is 0).
std::vector<std::span<const DocumentFields>> pages_of(std::span<const std::vector<DocumentFields>> groups,
                                                      std::size_t per_page) {
  std::vector<std::span<const DocumentFields>> pages;
  for (const std::vector<DocumentFields>& group : groups) {
    const std::span<const DocumentFields> records(group);
    const std::size_t size = per_page > 0 ? per_page : std::max<std::size_t>(1, records.size());
    for (std::size_t first = 0; first == 0 || first < records.size(); first += size)
      pages.push_back(records.subspan(first, std::min(size, records.size() - first)));
  }
  return pages;
}

/// Puts a filled copy of the repeated element before it for each `slots` records, and returns the copies.
std::vector<pugi::xml_node> repeat(pugi::xml_node repeated, std::span<const DocumentFields> records,
                                   std::size_t slots, const std::filesystem::path& file,
                                   const DocumentFields& heading) {
  std::vector<pugi::xml_node> units;
  for (std::size_t first = 0; first < records.size(); first += slots) {
    pugi::xml_node unit = units.emplace_back(repeated.parent().insert_copy_before(repeated, repeated));
    unit.remove_attribute("repeat");
    fill_texts(unit, FieldValues(file, heading,
                                 records.subspan(first, std::min(slots, records.size() - first)), true));
  }
  return units;
}

}  // namespace

DocumentTemplate::DocumentTemplate(const std::filesystem::path& file) : file_(file), xml_(read_file(file)) {
  pugi::xml_document document;
  if (!document.load_buffer(xml_.data(), xml_.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
    throw Failure(fmt::format("無法讀取文件範本 {}", path_text(file)));
}

std::string DocumentTemplate::fill(const DocumentFields& heading,
                                   std::span<const std::vector<DocumentFields>> groups) const {
  pugi::xml_document document;
  document.load_buffer(xml_.data(), xml_.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  pugi::xml_node body = document.child("w:document").child("w:body");
  const pugi::xml_node section = body.child("w:sectPr");
  const pugi::xml_node marked = repeated_in(body);
  if (!section || !marked)
    throw Failure(fmt::format("文件範本 {} 缺少版面設定或重複的部分。", path_text(file_)));
  std::vector<pugi::xml_node> page;
  for (pugi::xml_node node : body.children())
    if (node != section) page.push_back(node);
  const auto slots = static_cast<std::size_t>(slots_of(marked));
  const auto per_page = static_cast<std::size_t>(std::max(0, marked.attribute("repeat").as_int())) * slots;

  const std::vector<std::span<const DocumentFields>> pages = pages_of(groups, per_page);
  DocumentFields page_heading = heading;
  page_heading["pages"] = std::to_string(pages.size());
  for (std::size_t number = 0; number < pages.size(); ++number) {
    page_heading["page"] = std::to_string(number + 1);
    begin_page(body, section, number > 0);
    for (const pugi::xml_node node : page) {
      const pugi::xml_node copy = body.insert_copy_before(node, section);
      const pugi::xml_node repeated = repeated_in(copy);
      if (!repeated) {
        fill_texts(copy, FieldValues(file_, page_heading));
        continue;
      }
      const std::vector<pugi::xml_node> units = repeat(repeated, pages[number], slots, file_, page_heading);
      // A page may be the repeated table alone.
      if (repeated == copy) {
        body.remove_child(copy);
        continue;
      }
      pugi::xml_node holder = repeated.parent();
      holder.remove_child(repeated);
      // A table holds a row at least.
      if (holder == copy && copy.name() == std::string_view("w:tbl") && !copy.child("w:tr")) {
        body.remove_child(copy);
        continue;
      }
      // The records' own texts are not read for fields.
      fill_texts(copy, FieldValues(file_, page_heading), units);
    }
  }
  for (const pugi::xml_node node : page) body.remove_child(node);
  // A document that ends in a table ends with a paragraph after it.
  begin_page(body, section, false);

  std::ostringstream xml;
  document.save(xml, "", pugi::format_raw);
  return std::move(xml).str();
}

void write_docx(std::string_view document_xml, const std::filesystem::path& file) {
  ZipWriter zip;
  for (const auto& [name, part] : docx_parts) zip.add(name, part);
  zip.add("word/document.xml", document_xml);
  StagedFile staged(file);
  zip.write_to(staged);
  staged.commit();
}

}  // namespace ostrel
