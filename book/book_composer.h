// ComposeBook: the calculation book of a project, from its information and the runs of its
// calculations.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "book/book.h"
#include "project/project.h"

inline constexpr const char kDefaultBookTitle[] = "给水排水计算书";

struct BookRequest {
  std::string projectFile;  // the project's file: its name stands in for a missing 工程名称
  std::vector<std::size_t> selection;  // the calculations to take, in this order; empty: all
  std::string title;                   // empty: kDefaultBookTitle
  std::string generated;  // the date the program page gives ("2027-01-04"); empty: today's
  // The chapters with their titles and standings but without their blocks, which
  // ComposeChapter gives one at a time.
  bool outline = false;
};

// Runs every calculation taken and composes its chapter; an index outside the project is passed
// over.
Book ComposeBook(const Project& project, const BookRequest& request);

// The blocks of chapter `chapter` of the book the request makes, as ComposeBook gives them.
std::vector<BookBlock> ComposeChapter(const Project& project, const BookRequest& request,
                                      std::size_t chapter);

// The file's name without its folder and without the project extension ".tavo".
std::string ProjectFileStem(const std::string& path);
// The file's name without its folder.
std::string FileNameOf(const std::string& path);
