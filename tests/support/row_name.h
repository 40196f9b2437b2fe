// RowName: a GoogleTest parameter name made from a table row's `name`, so that a failing row is
// named by what it is about.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// The row's name with every character GoogleTest does not take as '_', then its index, which
// keeps two rows of the same words apart.
template <class Row>
std::string RowName(const testing::TestParamInfo<Row>& info) {
  std::string name = info.param.name;
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name + "_" + std::to_string(info.index);
}
