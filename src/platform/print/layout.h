#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/print/page.h"

namespace ostrel {

/// A mark whose text may hold {placeholders}. Tables and repeats are spelt out into these on reading.
struct Element {
  Mark mark;
  std::vector<std::string> conditions;  ///< placeholders that must all have a value; "!name" must have none
  std::string list;                     ///< the row's list whose entry `number` is asked first
  int number = 0;                       ///< within its repeat, from 1
};

struct Band {
  double height = 0;
  std::vector<Element> elements;
};

/// How rows go on paper, in millimetres; docs/layouts.md describes the files.
struct Layout {
  struct Group {
    std::string by;  ///< a text with placeholders; a group ends where it changes
    bool new_page = false;
    Band header, footer;
  };

  /// Rows fill a grid, across and then down. A form is a grid of one.
  struct Grid {
    int across = 1, down = 1;
    double step_across = 0, step_down = 0;
  };

  std::string name;
  std::string title;
  double paper_width = 210, paper_height = 297;
  Area body;  ///< within the margins
  Band header, detail, summary, footer;
  std::optional<Group> group;
  std::optional<Grid> grid;
};

/// Whatever is wrong with the file is a Failure that names it and the line.
Layout read_layout(const std::filesystem::path& file);

/// The layout `name`.toml: the installation's own, or else the one that ships.
Layout find_layout(const std::filesystem::path& root, std::string_view name);

}  // namespace ostrel
