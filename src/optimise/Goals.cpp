#include "optimise/Goals.h"

#include "optimise/Format.h"
#include "text/Translate.h"

#include <algorithm>
#include <cmath>

namespace zentrel::optimise {

namespace {

struct TGoalForm {
  std::string_view prefix; // the goal's name and operator; the whole text for "gain"
  TGoalKind kind;
};

// "gain" comes last: "gain>=X" starts with it too.
constexpr TGoalForm kForms[] = {
    {"swr<=", TGoalKind::Swr},
    {"gain>=", TGoalKind::GainAtLeast},
    {"fb>=", TGoalKind::FrontToBack},
    {"fr>=", TGoalKind::FrontToRear},
    {"efficiency>=", TGoalKind::Efficiency},
    {"takeoff=", TGoalKind::TakeOff},
    {"r=", TGoalKind::Resistance},
    {"x=", TGoalKind::Reactance},
    {"gain", TGoalKind::Gain},
};

// Above any gain a wire antenna reaches, so the gain goal's value stays in its linear part.
constexpr double kGainCeiling = 40.0;
constexpr double kDecibelScale = 10.0;
constexpr double kSoftWidth = 0.01;

std::string Normalise(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    if (ch == ' ' || ch == '\t') {
      continue;
    }
    out += (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
  }
  return out;
}

// The message when the target of a goal is outside what the goal can mean; empty when it is fine.
std::string TargetProblem(TGoalKind kind, double target, const std::string& shown) {
  switch (kind) {
  case TGoalKind::Swr:
    return target < 1 ? text::Arg(text::Tr("Optimise", "КСВ в цели «%1» должен быть не меньше 1"), {shown})
                      : std::string();
  case TGoalKind::Efficiency:
    return target <= 0 || target > 100
               ? text::Arg(text::Tr("Optimise", "КПД в цели «%1» должен быть больше 0 и не больше 100 %"),
                           {shown})
               : std::string();
  case TGoalKind::TakeOff:
    return target <= 0 || target >= 90
               ? text::Arg(text::Tr("Optimise", "Угол в цели «%1» должен быть больше 0° и меньше 90°"),
                           {shown})
               : std::string();
  case TGoalKind::Resistance:
    return target <= 0
               ? text::Arg(text::Tr("Optimise", "Сопротивление в цели «%1» должно быть больше 0 Ом"), {shown})
               : std::string();
  default:
    return {};
  }
}

double Worst(const std::vector<double>& values) {
  return *std::max_element(values.begin(), values.end());
}

bool Finite(const std::optional<double>& value) {
  return value && std::isfinite(*value);
}

} // namespace

bool ParseGoal(std::string_view text, TGoal& goal, std::string& error) {
  const std::string normal = Normalise(text);
  const std::string shown(text);
  const auto at = normal.rfind('@');
  const std::string body = normal.substr(0, at);
  const TGoalForm* form = nullptr;
  for (const TGoalForm& candidate : kForms) {
    const bool matches =
        candidate.kind == TGoalKind::Gain ? body == candidate.prefix : body.starts_with(candidate.prefix);
    if (matches) {
      form = &candidate;
      break;
    }
  }
  if (form == nullptr) {
    error =
        text::Arg(text::Tr("Optimise", "Неизвестная цель «%1». Цели: swr<=X, gain, gain>=X, fb>=X, fr>=X, "
                                       "efficiency>=X, takeoff=E, r=X, x=X, каждая с весом @W по желанию"),
                  {shown});
    return false;
  }
  TGoal parsed;
  parsed.kind = form->kind;
  const std::string number = body.substr(form->prefix.size());
  if (form->kind != TGoalKind::Gain && !format::ParseNumber(number, parsed.target)) {
    error = text::Arg(text::Tr("Optimise", "Неверное число в цели «%1»"), {shown});
    return false;
  }
  if (at != std::string::npos && !format::ParseNumber(normal.substr(at + 1), parsed.weight)) {
    error = text::Arg(text::Tr("Optimise", "Неверный вес в цели «%1»"), {shown});
    return false;
  }
  if (parsed.weight <= 0) {
    error = text::Arg(text::Tr("Optimise", "Вес в цели «%1» должен быть больше 0"), {shown});
    return false;
  }
  error = TargetProblem(parsed.kind, parsed.target, shown);
  if (!error.empty()) {
    return false;
  }
  parsed.text = std::string(form->prefix);
  if (form->kind != TGoalKind::Gain) {
    parsed.text += format::Number(parsed.target);
  }
  if (parsed.weight != 1) {
    parsed.text += '@' + format::Number(parsed.weight);
  }
  goal = std::move(parsed);
  return true;
}

bool ParseGoals(std::span<const std::string> texts, bool groundSet, std::vector<TGoal>& goals,
                std::string& error) {
  if (texts.empty()) {
    error = text::Tr("Optimise", "Не задано ни одной цели");
    return false;
  }
  std::vector<TGoal> parsed;
  for (const std::string& text : texts) {
    TGoal goal;
    if (!ParseGoal(text, goal, error)) {
      return false;
    }
    // Two goals on one figure either repeat or contradict each other; "gain" and "gain>=X" pull the
    // same figure two ways.
    const auto clash = [&goal](const TGoal& other) {
      const auto gainKind = [](TGoalKind k) { return k == TGoalKind::Gain || k == TGoalKind::GainAtLeast; };
      return other.kind == goal.kind || (gainKind(other.kind) && gainKind(goal.kind));
    };
    if (const auto other = std::find_if(parsed.begin(), parsed.end(), clash); other != parsed.end()) {
      error = text::Arg(text::Tr("Optimise", "Цели «%1» и «%2» нельзя задать вместе: оставьте одну из них"),
                        {other->text, goal.text});
      return false;
    }
    if (goal.kind == TGoalKind::TakeOff && !groundSet) {
      error = text::Arg(text::Tr("Optimise", "Цель «%1» имеет смысл только над землёй: задайте землю"),
                        {goal.text});
      return false;
    }
    parsed.push_back(std::move(goal));
  }
  const auto r = std::find_if(parsed.begin(), parsed.end(),
                              [](const TGoal& g) { return g.kind == TGoalKind::Resistance; });
  for (TGoal& goal : parsed) {
    if (goal.kind == TGoalKind::Reactance && r != parsed.end()) {
      goal.scale = r->target;
    }
  }
  goals = std::move(parsed);
  return true;
}

double Shortfall(const TGoal& goal, const TFigures& f) {
  switch (goal.kind) {
  case TGoalKind::Swr:
    return (Worst(f.swr) - goal.target) / goal.target;
  case TGoalKind::Gain:
    return (kGainCeiling - *f.gain) / kDecibelScale;
  case TGoalKind::GainAtLeast:
    return (goal.target - *f.gain) / kDecibelScale;
  case TGoalKind::FrontToBack:
    return (goal.target - *f.frontToBack) / kDecibelScale;
  case TGoalKind::FrontToRear:
    return (goal.target - *f.frontToRear) / kDecibelScale;
  case TGoalKind::Efficiency:
    return (goal.target - *f.efficiency) / goal.target;
  case TGoalKind::TakeOff:
    return std::abs(*f.takeOff - goal.target) / goal.target;
  case TGoalKind::Resistance:
    return std::abs(*f.r - goal.target) / goal.target;
  case TGoalKind::Reactance:
    return std::abs(*f.x - goal.target) / (goal.scale > 0 ? goal.scale : f.referenceResistance);
  }
  return 0;
}

double Soft(double shortfall) {
  return shortfall <= 0 ? 0.0 : std::sqrt(shortfall * shortfall + kSoftWidth * kSoftWidth) - kSoftWidth;
}

double Softplus(double z) {
  return z > 30 ? z : std::log1p(std::exp(z));
}

double GoalValue(const TGoal& goal, const TFigures& figures) {
  const double d = Shortfall(goal, figures);
  return goal.weight * (goal.kind == TGoalKind::Gain ? Softplus(d) : Soft(d));
}

std::string MissingFigure(const TGoal& goal, const TFigures& f) {
  switch (goal.kind) {
  case TGoalKind::Swr: {
    const bool ok =
        !f.swr.empty() && std::all_of(f.swr.begin(), f.swr.end(), [](double v) { return std::isfinite(v); });
    return ok ? std::string() : text::Tr("Optimise", "КСВ");
  }
  case TGoalKind::Gain:
  case TGoalKind::GainAtLeast:
    return Finite(f.gain) ? std::string() : text::Tr("Optimise", "усиление");
  case TGoalKind::FrontToBack:
    return Finite(f.frontToBack) ? std::string() : text::Tr("Optimise", "F/B");
  case TGoalKind::FrontToRear:
    return Finite(f.frontToRear) ? std::string() : text::Tr("Optimise", "F/R");
  case TGoalKind::Efficiency:
    return Finite(f.efficiency) ? std::string() : text::Tr("Optimise", "КПД");
  case TGoalKind::TakeOff:
    return Finite(f.takeOff) ? std::string() : text::Tr("Optimise", "угол излучения");
  case TGoalKind::Resistance:
    return Finite(f.r) ? std::string() : text::Tr("Optimise", "R");
  case TGoalKind::Reactance: {
    const bool scaled = goal.scale > 0 || (std::isfinite(f.referenceResistance) && f.referenceResistance > 0);
    return Finite(f.x) && scaled ? std::string() : text::Tr("Optimise", "X");
  }
  }
  return {};
}

} // namespace zentrel::optimise
