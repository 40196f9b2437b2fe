// VerificationDocument: the verification report 《tavo 计算验证报告》 as Markdown, composed from
// the worked examples, each computed by the program beside its hand calculation, and from the
// calculation reports' checked copies; every figure that differs is a failure.
#pragma once

#include <string>
#include <vector>

#include "tests/verification/worked_examples.h"

class VerificationDocument {
public:
  // version: the program's; platform: what this run is on.
  VerificationDocument(const std::string& version, const std::string& platform);

  void AddDemand(const DemandExample& example);
  void AddHotWater(const HotWaterExample& example);
  void AddOrifice(const OrificeExample& example);
  // A calculation report of the design example: the text the program composes for the run, and
  // the report file's checked copy (GBK, CR LF), which must hold the same text.
  void AddReport(const char* title, const std::string& composed, const std::string& checkedCopy);

  const std::string& Text() const { return m_text; }
  // What differs, one line each; empty when every figure is the program's.
  const std::vector<std::string>& Failures() const { return m_failures; }

private:
  void AddFigures(const std::vector<const char*>& names, const std::vector<const char*>& units,
                  const std::vector<double>& hand, const std::vector<float>& program,
                  const std::vector<float>& stated, const char* title);
  void Fail(const std::string& what);
  void Section(const char* heading);

  std::string m_text;
  std::vector<std::string> m_failures;
};
