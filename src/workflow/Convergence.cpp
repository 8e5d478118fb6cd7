#include "workflow/Convergence.h"

#include "text/Translate.h"

#include <charconv>
#include <cmath>

namespace zentrel::workflow {

namespace {

// Fixed decimals in the C locale, whatever the process's locale; no "-0.00".
std::string Fixed(double v, int decimals) {
  if (std::isnan(v)) {
    return "nan"; // not infinite: a figure that is no number
  }
  if (std::isinf(v)) {
    return v > 0 ? "∞" : "-∞";
  }
  if (std::fabs(v) < 0.5 * std::pow(10.0, -decimals)) {
    v = 0.0;
  }
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
  return {buffer, result.ptr};
}

std::string Impedance(double r, double x) {
  return Fixed(r, 2) + (x < 0 ? " - j" : " + j") + Fixed(std::fabs(x), 2);
}

std::string Agt(const std::optional<double>& v) {
  return v ? Fixed(*v, 2) : std::string("—");
}

} // namespace

bool PrepareChecked(const TMAAFile& model, const analysis::TAnalysisOptions& options, bool check,
                    TCheckedPlan& plan, std::string& error) {
  if (!analysis::PrepareAnalysis(model, options, plan.plan, error)) {
    return false;
  }
  plan.dense.reset();
  if (check) {
    plan.dense.emplace();
    if (!analysis::PrepareAnalysis(model, analysis::DenseOptions(options), *plan.dense, error)) {
      return false;
    }
  }
  return true;
}

TCheckedOutcome RunChecked(const TCheckedPlan& plan, const analysis::TRunControl& control) {
  TCheckedOutcome checked;
  checked.outcome = analysis::RunAnalysis(plan.plan, control);
  if (checked.outcome.status != analysis::RunStatus::Done || !plan.dense) {
    return checked;
  }
  analysis::TRunControl quiet = control;
  quiet.progress = nullptr;
  analysis::TAnalysisOutcome dense = analysis::RunAnalysis(*plan.dense, quiet);
  if (dense.status != analysis::RunStatus::Done) {
    checked.outcome.status = dense.status;
    checked.outcome.message = std::move(dense.message);
    return checked;
  }
  checked.convergence = analysis::CompareConvergence(checked.outcome.result, dense.result);
  return checked;
}

std::vector<std::string> ConvergenceLines(const analysis::TConvergence& c) {
  using text::Arg;
  using text::Tr;
  return {
      Arg(Tr("Figures", "Проверка сходимости: вдвое больше сегментов (%1)"),
          {std::to_string(c.denseSegments)}),
      Arg(Tr("Figures", "Z: %1 → %2 Ом (изменение %3 %)"),
          {Impedance(c.r, c.x), Impedance(c.denseR, c.denseX), Fixed(c.impedanceChange, 1)}),
      Arg(Tr("Figures", "Усиление: %1 → %2 дБи (изменение %3 дБ)"),
          {Fixed(c.gain, 2), Fixed(c.denseGain, 2), Fixed(c.gainChange, 2)}),
      Arg(Tr("Figures", "AGT: %1 → %2"), {Agt(c.agt), Agt(c.denseAgt)}),
      c.converged
          ? Tr("Figures", "Сходится: Z меняется не больше чем на 5 %, усиление — не больше чем на 0.3 дБ")
          : Tr("Figures", "Не сходится: Z меняется больше чем на 5 % или усиление больше чем на 0.3 дБ; "
                          "модели нужно больше сегментов"),
  };
}

} // namespace zentrel::workflow
