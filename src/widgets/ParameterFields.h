#pragma once

#include "app/MainFormModel.h"

#include <QString>

#include <string>
#include <vector>

namespace zentrel::widgets {

// A number field of the page that the parameter plot may vary.
struct TParameterField {
  std::string name; // component name
  QString caption;
  double value = 0.0;
  double min = 0.0;
  double max = 0.0;
  bool integer = false;
};

// The number fields of the model's active page and of the header that are in sight, with their
// captions, values and limits (an unlimited field spans a wide range of its sign).
std::vector<TParameterField> PageParameterFields(const app::TMainFormModel& model);

} // namespace zentrel::widgets
