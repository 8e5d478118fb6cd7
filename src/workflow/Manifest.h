#pragma once

#include "analysis/Analysis.h"
#include "app/ModelSummary.h"
#include "workflow/SweepGrid.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The manifest of a sweep: a UTF-8 comma-separated table with a header row and one row per point
// written, its figure columns those of the figure table.
namespace zentrel::workflow {

// The shortest text that reads back as the same double, with "." as the separator.
std::string ShortestNumber(double value);

// A field of a comma-separated line: quoted when it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

// A figure as the manifest writes it: six significant digits in the C locale, "inf" for a value that
// is not finite (a total mismatch).
std::string ManifestNumber(double value);

// The header: n, the varied fields, file, wires, sources, loads, segments, when analysed the column
// of every figure (those of the band only with a band), the take-off columns and one column of the
// gain at each elevation asked, with a Touchstone file per point its name, then status and reason.
std::string ManifestHeader(std::span<const TSweepAxis> axes, bool analysed, bool band,
                           std::span<const double> elevations = {}, bool touchstone = false);

// The last two fields of a row, each after a comma: "ok" and nothing, or "failed" and why (the lines
// of reason joined into one).
std::string StatusFields(bool ok, std::string_view reason);

// The fields of a comma-separated line, quotes undone.
std::vector<std::string> SplitCsvLine(std::string_view line);

// The figure fields of a point, each after a comma, in the header's order: empty fields when result is
// nullptr (the point could not be analysed) or the model gives no such figure (the take-off angle and
// the gains at the elevations in free space).
std::string FigureFields(const analysis::TAnalysisResult* result, bool band, std::size_t elevations = 0);

// The row of a point up to its figures: its number, the varied values as applied (already as text),
// the file's name and the counts of its model (empty fields without a model).
std::string ManifestRow(std::uint64_t n, std::span<const std::string> values, std::string_view file,
                        const app::TModelSummary* summary);

// The file name of the manifest: "sweep.csv", or "sweep-K-of-M.csv" for shard K of M.
std::string ManifestName(bool sharded, std::uint64_t k, std::uint64_t m);

// The file name of the sweep's description beside its manifest: "sweep.json" or "sweep-K-of-M.json".
std::string DescriptionName(bool sharded, std::uint64_t k, std::uint64_t m);

// Whether a file name (in any letter case) is one a sweep keeps for its manifests and descriptions,
// its own or another shard's: sweep.csv, sweep.json, sweep-K-of-M.csv, sweep-K-of-M.json.
bool IsManifestName(std::string_view name);

} // namespace zentrel::workflow
