#pragma once

#include <filesystem>

#include <QImage>

#include "platform/print/printout.h"

class QPrinter;
class QWidget;

namespace ostrel {

/// Shows the modal preview window, from which the operator prints or saves a PDF.
void preview(const Printout& printout, QWidget* parent);

/// To the chosen printer, without a dialog. A PC without a printer gets a Failure.
void print_directly(const Printout& printout, QWidget* parent);

/// Asks for the printer, the pages and the copies first.
void print_with_dialog(const Printout& printout, QWidget* parent);

void write_pdf(const Printout& printout, const std::filesystem::path& file);

/// Pages count from 1.
QImage page_image(const Printout& printout, int page, double dots_per_inch = 110);

/// The printer of this run of the program: the system's default until the operator chooses another.
QPrinter& chosen_printer();

}  // namespace ostrel
