#pragma once

#include <QRadioButton>

#include "framework/corvel/choices.h"

namespace ostrel::registry {

/// Gives the first option buttons of a choice a tooltip each.
inline Choice with_tips(const Choice& choice, std::initializer_list<std::string_view> tips) {
  const auto buttons = choice.widget().findChildren<QRadioButton*>();
  for (int place = 0; const std::string_view tip : tips) buttons.at(place++)->setToolTip(plain_tip(tip));
  return choice;
}

}  // namespace ostrel::registry
