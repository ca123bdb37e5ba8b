#pragma once

#include "certificates/work_table.h"
#include "platform/print/printout.h"
#include "school/settings.h"
#include "school/tables.h"

/// Student cards and barcode labels: a row a card, kept only while it prints.
namespace ostrel::certificates {

/// The two title lines of the cards. Until a clerk has left a title box they stay missing, and the lines
/// come from the school's name.
inline const Setting<Text> s_ttlp1{"s_ttlp1"};
inline const Setting<Text> s_ttlp2{"s_ttlp2"};

enum class CardFormat { standard = 1, other, card, laser, labels60, labels95 };

/// The layout of each format.
std::string card_layout(CardFormat format);

/// The stored lines, or else the school's name: in two halves when it is longer than 16 characters,
/// split between characters, the first taking the middle one.
std::pair<Text, Text> title_lines(const Settings& settings);

struct CardChoice {
  Text first_number, last_number;  ///< the last counts only with a first
  Text mark;                       ///< only without a first number
  bool all_grades = false;         ///< 印出全年段: the years of grades 1 to 3, not from the present one
  bool marked_classes = false;     ///< the members of the marked classes of this term
  CardFormat format = CardFormat::laser;
};

const WorkFields& card_fields();

/// A row a student, in number order or by class and seat. Students without personal data, and members
/// outside the registry boxes, are passed over; a member the registry lacks is told.
std::vector<WorkRow> card_rows(Office& office, const CardChoice& choice);

/// The cards through the format's layout, with the title lines or with none.
Printout card_printout(Office& office, const CardChoice& choice,
                       const std::optional<std::pair<Text, Text>>& titles);

/// Previews them.
void print_cards(Office& office, const CardChoice& choice,
                 const std::optional<std::pair<Text, Text>>& titles);

}  // namespace ostrel::certificates
