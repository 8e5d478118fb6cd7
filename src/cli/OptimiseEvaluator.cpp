#include "cli/OptimiseEvaluator.h"

#include "forms/Pages.h"
#include "workflow/Manifest.h"

#include <cmath>
#include <sstream>

namespace zentrel::cli {

bool PointAssignments(const std::vector<std::string>& names, const std::vector<double>& values,
                      design::TAssignments& assignments, std::string& error) {
  for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
    const bool whole = forms::FindControl(names[i])->kind == forms::ControlKind::Int;
    const std::string text =
        whole ? std::to_string(std::llround(values[i])) : workflow::ShortestNumber(values[i]);
    if (!AssignSetting(assignments, names[i], text, error)) {
      return false;
    }
  }
  return true;
}

workflow::TPointBuild RequestPointBuild(const TModelRequest& request, const std::vector<std::string>& names) {
  return
      [&request, &names](const std::vector<double>& values, std::string& error) -> std::unique_ptr<TMAAFile> {
        design::TAssignments own;
        if (!PointAssignments(names, values, own, error)) {
          return nullptr;
        }
        std::ostringstream said;
        auto model = BuildRequestedModel(request, said, &own);
        if (!model) {
          error = said.str();
        }
        return model;
      };
}

} // namespace zentrel::cli
