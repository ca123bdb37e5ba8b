#pragma once

#include "framework/utility/documents.h"

namespace ostrel::registry {

enum class CertificateKind { graduation = 1, qualification };

/// What the certificates of an entry year are printed from: a row for each student who holds such a
/// certificate's number and has not left.
Workbook certificate_sheet(Office& office, int entry_year, CertificateKind kind);

}  // namespace ostrel::registry
