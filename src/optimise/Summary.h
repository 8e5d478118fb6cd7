#pragma once

#include "optimise/Search.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zentrel::optimise {

struct TBestPoint {
  std::vector<std::pair<std::string, double>> values; // by variable, in the order of --vary
  double goal = 0;
  std::string figuresJson; // a JSON object
};

// What a search found, as --json prints it and the join reads it back.
struct TSummary {
  std::string page;
  std::vector<std::string> goals; // the goal texts as ParseGoal normalised them
  int evaluations = 0;
  std::optional<TBestPoint> best; // none when no analysed design was valid
  TStop stopped = TStop::Converged;
  int shard = 0; // K of --shard K/M; 0 for a whole search
  int shards = 0;
};

// The figures as a JSON object, for an evaluator that gives none of its own.
std::string FiguresJson(const TFigures& figures);

// The summary of a search: the best point's figures as the evaluator wrote them (FiguresJson of its
// figures when it wrote none).
TSummary Summarise(std::string page, std::span<const TGoal> goals, std::span<const TVariable> variables,
                   const TSearchResult& result, const TSearchOptions& options);

// One line of JSON with its "\n":
//   {"page": …, "goals": […], "evaluations": N, "best": {"values": {NAME: value, …}, "goal": G,
//    "figures": {…}}, "stopped": "converged"|"max-evaluations"|"interrupted"}
// "best" is null when no point was valid; a shard's summary adds "shard": "K/M" at the end.
std::string SummaryJson(const TSummary& summary);

// Reads a summary SummaryJson wrote (spaces and line breaks between its parts allowed, members in any
// order, members it does not know skipped); the best point's figures are kept as their text. False with
// the user's message for any other text.
bool ReadSummaryJson(std::string_view text, TSummary& summary, std::string& error);

// Joins the summaries of the shards of one search into the summary of the whole: the analyses added,
// the best of their best points (ties to the lower shard, which holds the lower starts, so the result
// is the unsharded search's), interrupted when one was, else max-evaluations when one ran out, else
// converged. Summaries of whole searches (no shard) join too, ties then going to the earlier one.
// False with the user's message when they are not of one search: another page or other goals, mixed or
// different shard counts, a shard missing or given twice.
bool JoinSummaries(std::span<const TSummary> parts, TSummary& joined, std::string& error);

} // namespace zentrel::optimise
