#pragma once

#include "design/Assignments.h"
#include "design/Design.h"

namespace zentrel::design {

// The designs of a family of points: one list of values with one number field varied, as a sweep, the
// window's parameter plot or an optimiser builds them. Point(v) is the design Restore gives the values
// with the field set to v, to the last bit; what every point shares is worked out once. The rules of a
// page read and change only their page (and read the header), so a point of a page's field repeats
// only that page's part of the start-up; a point of a header field is restored whole. Const, so the
// threads of a sweep share one family.
class TDesignFamily {
public:
  TDesignFamily(const TAssignments& values, TControlId field, char separator = '.');

  TDesign Point(double number) const;
  TControlId Field() const { return field_; }

private:
  TAssignments values_;
  TControlId field_;
  std::size_t page_; // the field's page; 0 for a header field
  TDesign loaded_;   // the page and the header's values applied
  TDesign restored_; // the values restored, the field as they give it
};

} // namespace zentrel::design
