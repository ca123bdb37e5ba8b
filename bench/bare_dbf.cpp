/*
 * Rebuilds whole .dbf files straight from the engine's texts. floor_of_dbf_copies first loads the
 * files the job wrote, then gives the run a callback that selects each table, fits each cell to
 * its field's width and joins header, rows and end mark. The callback writes the result beside the
 * job's file with the extension .bare and throws when the two don't match.
 */
#include "bench/bare_dbf.h"

#include <fstream>

#include "bench/bare.h"
#include "platform/files/dbf.h"
#include "platform/files/dbf_header.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"

namespace ostrel::bench {
namespace {

// A secret field adds nothing here, so add_cell leaves it blank. Plain ASCII has the same bytes in
// Big5 and can be cut by bytes; other text goes through the encoder.
void add_text(std::string& body, const Field& field, std::string_view text) {
  if (!field.secret) {
    if (std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
      body += text.substr(0, field.width);
    } else {
      big5::append_encoded(body, text, field.width);
    }
  }
}

/// Its digits as the engine gives them, with the field's decimals.
void add_number(std::string& body, const Field& field, std::string_view digits) {
  if (digits.empty()) digits = "0";
  const std::size_t point = digits.find('.');
  const std::string_view whole = digits.substr(0, point);
  const std::string_view fraction = point == digits.npos ? "" : digits.substr(point + 1);
  // With width 8 and 2 decimals, 12.5 has length 2 + 3 = 5, so three blanks are followed by 12.50.
  // Surplus decimals are cut, not rounded.
  const int length = static_cast<int>(whole.size()) + (field.decimals > 0 ? field.decimals + 1 : 0);
  body.append(std::max(0, field.width - length), ' ').append(whole);
  if (field.decimals == 0) return;
  body += '.';
  const std::string_view kept = fraction.substr(0, field.decimals);
  body.append(kept).append(field.decimals - kept.size(), '0');
}

void add_cell(std::string& body, const Field& field, std::string_view cell) {
  const std::size_t start = body.size();
  switch (field.type) {
    case FieldType::text: add_text(body, field, cell); break;
    case FieldType::number: add_number(body, field, cell); break;
    case FieldType::date:
      for (const char character : cell)
        if (character != '-') body += character;
      break;
    // SQLite spells true as 1 and PostgreSQL as t; anything else, a null's empty text included,
    // becomes F.
    case FieldType::logical: body += cell == "1" || cell == "t" ? 'T' : 'F'; break;
  }
  // Pads a short cell and cuts a long one, so the next column starts at its proper place.
  body.resize(start + field.width, ' ');
}

/// Every field of every row, in order of entry, as the copy writes them.
std::string select_all(const Schema& schema) {
  std::string sql = "SELECT ";
  for (const Field& field : schema.fields) sql += fmt::format(R"("{}", )", field.name);
  sql.resize(sql.size() - 2);
  return sql + fmt::format(R"( FROM "{}" ORDER BY id)", schema.name);
}

}  // namespace

void floor_of_dbf_copies(Run& run,
                         const std::vector<std::pair<const Schema*, std::filesystem::path>>& copies) {
  std::vector<std::string> written;
  // Read before the callback exists, so loading the job's files stays out of the floor's time.
  for (const auto& [schema, file] : copies) written.push_back(read_file(file));
  run.floor_reads([copies, written](Bare& bare) {
    for (std::size_t each = 0; each < copies.size(); ++each) {
      const auto& [schema, file] = copies[each];
      std::vector<Field> fields;
      for (const Field& field : schema->fields) fields.push_back(dbf_field(field));
      std::string body;
      std::int64_t rows = 0;
      bare.read(select_all(*schema), [&](std::span<const std::string_view> cells) {
        // The byte before the first field is the deletion mark; a blank means the record is live.
        body += ' ';
        for (std::size_t column = 0; column < cells.size(); ++column)
          add_cell(body, fields[column], cells[column]);
        ++rows;
      });
      body += DbfHeader::end_mark;
      const std::string head = DbfHeader::bytes(fields, rows, body);
      std::ofstream(std::filesystem::path(file).replace_extension(".bare"), std::ios::binary) << head << body;
      const std::string& job = written[each];
      // Of the header only the length counts here; rows and end mark are compared byte for byte.
      if (job.size() != head.size() + body.size() || job.compare(head.size(), body.size(), body) != 0)
        throw std::runtime_error("the floor's bytes differ from the job's in " + path_text(file));
    }
  });
}

}  // namespace ostrel::bench
