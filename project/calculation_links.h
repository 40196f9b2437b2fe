// Linked calculations: a calculation's flow input taken from another's design hourly flow, the
// source known by its stable identifier, never by its place or its name.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "project/project.h"

// Where the calculation with this identifier stands; nothing for none (or for 0).
std::optional<std::size_t> FindCalculation(const Project& project, int id);

// What a linked calculation's source is to it.
struct FlowLink {
  std::size_t source = 0;  // its place in the project
  // The source gave a flow the input takes (a run that failed, or a flow outside the input's
  // range, leaves the dependant's value as it was).
  bool taken = false;
  float flow = 0;                                // m3/h, the source's flow when taken
  std::pair<float, float> sourceTemperatures{};  // tr and tl of the source, °C
  std::pair<float, float> temperatures{};        // th and tc of the dependant, °C
  bool TemperaturesDiffer() const { return sourceTemperatures != temperatures; }
};
// The link of the calculation at index, when it has one whose source is in the project.
std::optional<FlowLink> FlowLinkOf(const Project& project, std::size_t index);

// Gives every linked calculation its source's flow, as one step: each source is run once.
void ResolveLinks(Project& project);

// Links the calculation at dependant to the one at source, giving the source an identifier of
// its own if it has none, and takes its flow. False, with nothing changed, when the tools do not
// fit together (the dependant takes no flow, the source gives none).
bool LinkFlow(Project& project, std::size_t dependant, std::size_t source);

// The calculations that take a flow of the one at index.
std::size_t DependantCount(const Project& project, std::size_t index);
// Their flows become typed values, as they stand.
void UnlinkDependants(Project& project, std::size_t index);

// "本项的th 60 °C、tc 8 °C与所取计算的tr 60 °C、tl 10 °C不同，所取热水量按后者计算": the note of a
// link whose temperatures differ, each followed by `degrees` (" °C", "度"); empty when they agree.
std::string TemperatureNote(const FlowLink& link, const std::string& degrees);

// "第2项“宿舍 热水量”": the source of the calculation at index by its place from 1 and its
// name, as the dialog and the book name it; empty for a calculation without a link.
std::string FlowSourceText(const Project& project, std::size_t index);

// The calculations at indices (in the project's order) as a project of their own, as the
// clipboard carries them: a link whose source stays behind becomes a typed value, as it stands.
Project CalculationsAt(const Project& project, const std::vector<std::size_t>& indices);
// Puts calculations in the project from index at on. Those that are sources of others among them
// get identifiers new to the project, so that their links hold; the rest have none. A link to a
// calculation not among them becomes a typed value.
void InsertCalculations(Project& project, std::size_t at, std::vector<Calculation> calculations);

// Why a file's link cannot stand, or empty: its source's identifier names no calculation, or
// one whose tool gives no flow, or the calculation itself.
std::string LinkProblem(const Project& project, std::size_t index);
