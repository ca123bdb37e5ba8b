#pragma once

#include <string>

#include "platform/text/number.h"

namespace ostrel {

/// The rounded number in Chinese numerals, zeros unspoken: 95 九十五, 105 一佰五, 115 一佰十五, 0 nothing.
std::string NTCONVERT1(Number number);

/// The same in financial numerals: 115 壹佰拾伍.
std::string NTCONVERT2(Number number);

}  // namespace ostrel
