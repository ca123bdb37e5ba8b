#pragma once

#include <filesystem>

#include <QImage>

#include "platform/print/printout.h"

class QPrinter;
class QWidget;

namespace ostrel {

/// Shows the modal preview window, from which the operator prints or saves a PDF.
void preview(const Printout& printout, QWidget* parent);

/// Printing and saving show which page they are on, and the operator may give either up, which throws
/// Cancelled: a printer gets none of the pages, and no PDF is written.

/// To the chosen printer, without a dialog. A PC without a printer gets a Failure.
void print_directly(const Printout& printout, QWidget* parent);

/// Asks for the printer, the pages and the copies first.
void print_with_dialog(const Printout& printout, QWidget* parent);

void write_pdf(const Printout& printout, const std::filesystem::path& file, QWidget* parent = nullptr);

/// Pages count from 1.
QImage page_image(const Printout& printout, int page, double dots_per_inch = 110);

/// The printer of this run of the program: the system's default until the operator chooses another.
QPrinter& chosen_printer();

}  // namespace ostrel
