#include "design/Family.h"

#include "design/Header.h"

namespace zentrel::design {

TDesignFamily::TDesignFamily(const TAssignments& values, TControlId field, char separator)
    : values_(values), field_(field), page_(TCatalog::Get().PageOf(field)), loaded_(separator),
      restored_(separator) {
  loaded_.SetActivePage(1);
  if (const std::optional<int> page = values.Page()) {
    const auto count = static_cast<int>(TCatalog::Get().PageCount());
    loaded_.SetActivePage(*page < 0 || *page > count ? 0 : *page);
  }
  loaded_.LoadStored(TCatalog::Get().StoredOrderOf(0), values_, {});
  restored_.Restore(values_);
}

TDesign TDesignFamily::Point(double number) const {
  const TOverride point{field_, number};
  if (page_ == 0) {
    TDesign design(restored_.Separator());
    design.Restore(values_, {&point, 1});
    return design;
  }
  // The restored design with the field's page loaded again from where the header left it.
  TDesign design = restored_;
  const TCatalog& catalog = TCatalog::Get();
  const std::size_t first = catalog.Block(page_);
  const std::size_t size = catalog.Type(page_).page.controls.size();
  for (std::size_t id = first; id < first + size; ++id) {
    const auto control = static_cast<TControlId>(id);
    design.values_.SetNumber(control, loaded_.values_.Number(control));
    design.state_[id] = loaded_.state_[id];
  }
  design.loading_ = true;
  design.ready_ = false;
  design.LoadStored(catalog.StoredOrderOf(page_), values_, {&point, 1});
  design.loading_ = false;
  design.AlignPage(page_);
  design.ready_ = true;
  if (design.values_[header::AutoCaptionBox]) {
    design.UpdateName();
  }
  return design;
}

} // namespace zentrel::design
