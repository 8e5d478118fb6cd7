#pragma once

#include "cli/ModelRequest.h"
#include "workflow/OptimisePoint.h"

#include <string>
#include <vector>

namespace zentrel::cli {

// How optimise builds the model of a point of its search: the request's design (its settings file and
// -s values) with the varied fields on top, as later -s values. request and names must outlive it.
workflow::TPointBuild RequestPointBuild(const TModelRequest& request, const std::vector<std::string>& names);

// The varied values as assignments, as later -s values; false with the user's message.
bool PointAssignments(const std::vector<std::string>& names, const std::vector<double>& values,
                      design::TAssignments& assignments, std::string& error);

} // namespace zentrel::cli
