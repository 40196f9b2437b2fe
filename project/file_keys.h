// The keys of the project file: the project information's, and the shape of a tool's keys of a
// calculation's "inputs" with where each value lives and the rules its field reads it by (each
// tool's table is its own, in its project tool).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "hotwater/input_ranges.h"
#include "project/project.h"

struct InputKey {
  std::string_view key;  // the same name as in the tool's tavo-calc --json
  // A float input, or else a whole one.
  float (*number)(const Calculation& c) = nullptr;
  float& (*setNumber)(Calculation& c) = nullptr;
  int (*whole)(const Calculation& c) = nullptr;
  int& (*setWhole)(Calculation& c) = nullptr;
  std::optional<InputRange> range = std::nullopt;  // a number the form checks
  int choices = 0;  // a selection: 0 to choices - 1; 0 for any 32-bit whole number
  // A quantity that is an input only in one mode of its tool (the orifice's known quantity):
  // an input only while the tool's mode is this one; -1 always.
  int mode = -1;
};

struct InfoKey {
  std::string_view key;
  std::string ProjectInfo::*member;
  // Written only when it holds text: an entry added after the format's first version, so that
  // a project that leaves it empty is the file an earlier tavo wrote and reads.
  bool omittedWhenEmpty = false;
};
std::span<const InfoKey> InfoKeys();  // the first version's eight, then the later ones

namespace input_keys {

// The value at a path of members from the record of the calculation's tool.
template <class Record, auto... Path>
auto Value(const Calculation& c) {
  return (c.As<Record>().*....*Path);
}

template <class Record, auto... Path>
auto& Reference(Calculation& c) {
  return (c.As<Record>().*....*Path);
}

template <class Record, auto... Path>
constexpr InputKey Number(std::string_view key, std::optional<InputRange> range = std::nullopt,
                          int mode = -1) {
  return {.key = key,
          .number = Value<Record, Path...>,
          .setNumber = Reference<Record, Path...>,
          .range = range,
          .mode = mode};
}

template <class Record, auto... Path>
constexpr InputKey Whole(std::string_view key, int choices) {
  return {.key = key,
          .whole = Value<Record, Path...>,
          .setWhole = Reference<Record, Path...>,
          .choices = choices};
}

constexpr int kTwoWay = 2;  // a pair of radio buttons: 0 or 1
constexpr int kAnyWhole = 0;

}  // namespace input_keys
