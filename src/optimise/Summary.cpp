#include "optimise/Summary.h"

#include "optimise/Format.h"
#include "text/Translate.h"

#include <algorithm>

namespace zentrel::optimise {

namespace {

std::string OptionalJson(const std::optional<double>& value) {
  return value ? format::JsonNumber(*value) : std::string("null");
}

std::string ShardText(int k, int m) {
  return std::to_string(k) + '/' + std::to_string(m);
}

bool SameSearch(const TSummary& a, const TSummary& b) {
  return a.page == b.page && a.goals == b.goals;
}

// The parts in shard order, checked to be the whole of one sharded search (or all whole searches).
bool OrderParts(std::span<const TSummary> parts, std::vector<const TSummary*>& ordered, std::string& error) {
  for (const TSummary& part : parts) {
    if (!SameSearch(part, parts.front())) {
      error = text::Tr("Optimise", "Сводки относятся к разным задачам: другая страница или другие цели");
      return false;
    }
    if (part.shards != parts.front().shards) {
      error = text::Tr("Optimise", "Сводки разбиты на разное число частей");
      return false;
    }
    ordered.push_back(&part);
  }
  const int m = parts.front().shards;
  if (m == 0) {
    return true;
  }
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const TSummary* a, const TSummary* b) { return a->shard < b->shard; });
  for (int k = 1; k <= m; ++k) {
    const auto count =
        std::count_if(ordered.begin(), ordered.end(), [k](const TSummary* p) { return p->shard == k; });
    if (count != 1) {
      error = text::Arg(count == 0 ? text::Tr("Optimise", "Нет сводки части %1")
                                   : text::Tr("Optimise", "Часть %1 дана дважды"),
                        {ShardText(k, m)});
      return false;
    }
  }
  if (static_cast<int>(ordered.size()) != m) {
    error = text::Tr("Optimise", "Среди сводок есть часть вне 1…M");
    return false;
  }
  return true;
}

} // namespace

std::string FiguresJson(const TFigures& f) {
  std::string swr = "[";
  for (std::size_t i = 0; i < f.swr.size(); ++i) {
    swr += (i == 0 ? "" : ", ") + format::JsonNumber(f.swr[i]);
  }
  swr += ']';
  return "{\"swr\": " + swr + ", \"gain\": " + OptionalJson(f.gain) +
         ", \"fb\": " + OptionalJson(f.frontToBack) + ", \"fr\": " + OptionalJson(f.frontToRear) +
         ", \"efficiency\": " + OptionalJson(f.efficiency) + ", \"takeoff\": " + OptionalJson(f.takeOff) +
         ", \"r\": " + OptionalJson(f.r) + ", \"x\": " + OptionalJson(f.x) +
         ", \"agt\": " + OptionalJson(f.agt) + '}';
}

TSummary Summarise(std::string page, std::span<const TGoal> goals, std::span<const TVariable> variables,
                   const TSearchResult& result, const TSearchOptions& options) {
  TSummary summary;
  summary.page = std::move(page);
  for (const TGoal& goal : goals) {
    summary.goals.push_back(goal.text);
  }
  summary.evaluations = result.evaluations;
  summary.stopped = result.stopped;
  if (options.shards > 1) {
    summary.shard = options.shard;
    summary.shards = options.shards;
  }
  if (const TLogEntry* best = result.Best()) {
    TBestPoint point;
    for (std::size_t i = 0; i < variables.size(); ++i) {
      point.values.emplace_back(variables[i].name, best->values[i]);
    }
    point.goal = best->score.goal;
    point.figuresJson =
        result.BestFiguresJson().empty() ? FiguresJson(best->evaluation.figures) : result.BestFiguresJson();
    summary.best = std::move(point);
  }
  return summary;
}

std::string SummaryJson(const TSummary& s) {
  std::string json = "{\"page\": " + format::JsonString(s.page) + ", \"goals\": [";
  for (std::size_t i = 0; i < s.goals.size(); ++i) {
    json += (i == 0 ? "" : ", ") + format::JsonString(s.goals[i]);
  }
  json += "], \"evaluations\": " + std::to_string(s.evaluations) + ", \"best\": ";
  if (s.best) {
    json += "{\"values\": {";
    for (std::size_t i = 0; i < s.best->values.size(); ++i) {
      json += (i == 0 ? "" : ", ") + format::JsonString(s.best->values[i].first) + ": " +
              format::JsonNumber(s.best->values[i].second);
    }
    json +=
        "}, \"goal\": " + format::JsonNumber(s.best->goal) + ", \"figures\": " + s.best->figuresJson + '}';
  } else {
    json += "null";
  }
  json += ", \"stopped\": " + format::JsonString(StopName(s.stopped));
  if (s.shards > 0) {
    json += ", \"shard\": " + format::JsonString(ShardText(s.shard, s.shards));
  }
  return json + "}\n";
}

bool JoinSummaries(std::span<const TSummary> parts, TSummary& joined, std::string& error) {
  if (parts.empty()) {
    error = text::Tr("Optimise", "Нет сводок для объединения");
    return false;
  }
  std::vector<const TSummary*> ordered;
  if (!OrderParts(parts, ordered, error)) {
    return false;
  }
  TSummary whole;
  whole.page = parts.front().page;
  whole.goals = parts.front().goals;
  bool interrupted = false;
  bool exhausted = false;
  for (const TSummary* part : ordered) {
    whole.evaluations += part->evaluations;
    interrupted = interrupted || part->stopped == TStop::Interrupted;
    exhausted = exhausted || part->stopped == TStop::MaxEvaluations;
    if (part->best && (!whole.best || part->best->goal < whole.best->goal)) {
      whole.best = part->best;
    }
  }
  whole.stopped = interrupted ? TStop::Interrupted : exhausted ? TStop::MaxEvaluations : TStop::Converged;
  joined = std::move(whole);
  return true;
}

} // namespace zentrel::optimise
