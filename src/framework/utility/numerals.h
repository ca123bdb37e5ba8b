#pragma once

#include <string>

#include "platform/text/number.h"

namespace ostrel {

/// The rounded number in Chinese numerals, zeros unspoken: 95 九十五, 105 一佰五, 115 一佰十五, 0 nothing.
std::string NTCONVERT1(Number number);

/// The same in financial numerals: 115 壹佰拾伍.
std::string NTCONVERT2(Number number);

/// An amount as a receipt or a cheque writes it, every unit spoken and each run of zeros within it as one 零,
/// so that no amount reads as another: 10500 壹萬零伍佰, 2005 貳仟零伍, 115 壹佰壹拾伍, 0 零.
std::string amount_in_words(Number number);

}  // namespace ostrel
