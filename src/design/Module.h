#pragma once

// What an antenna module needs: typed fields and values, rules, the pieces of the name, and the
// adapters that put its procedures into its registry row (forms::AntennaType).

#include "design/Field.h"
#include "design/Header.h"
#include "design/Name.h"
#include "design/Rules.h"
#include "design/Values.h"
#include "forms/AntennaType.h"
#include "model/MaaFile.h"

#include <cstdint>
#include <string>

namespace zentrel::design {

namespace detail {

template <class Proc> struct ProcPage;
template <class Page> struct ProcPage<void (*)(TName&, const TNameParts<Page>&)> { using type = Page; };
template <class Page> struct ProcPage<std::uint64_t (*)(const TPageValues<Page>&)> { using type = Page; };
template <class Page> struct ProcPage<void (*)(TMAAFile&, const TPageValues<Page>&)> { using type = Page; };

template <auto Name>
void RunName(std::string& text, const TValues& values, std::size_t block, char separator) {
  using Page = typename ProcPage<decltype(Name)>::type;
  const TNameParts<Page> parts(values, block, separator);
  TName name(text, parts);
  Name(name, parts);
}

template <auto Count> std::uint64_t RunWireCount(const TValues& values, std::size_t block) {
  using Page = typename ProcPage<decltype(Count)>::type;
  return Count(TPageValues<Page>(values, block));
}

template <auto Generate> void RunGenerate(TMAAFile& model, const TValues& values, std::size_t block) {
  using Page = typename ProcPage<decltype(Generate)>::type;
  Generate(model, TPageValues<Page>(values, block));
}

} // namespace detail

// The registry row's procedures from the module's typed ones:
//   .name = design::NameProc<&Name>, .wireCount = design::WireCountProc<&CountWires>,
//   .generate = design::GenerateProc<&Generate>
template <auto Name> inline constexpr auto NameProc = &detail::RunName<Name>;
template <auto Count> inline constexpr auto WireCountProc = &detail::RunWireCount<Count>;
template <auto Generate> inline constexpr auto GenerateProc = &detail::RunGenerate<Generate>;

} // namespace zentrel::design
