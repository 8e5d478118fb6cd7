#pragma once

#include "model/MaaFile.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zentrel::analysis {

// The grounds the analysis offers by name, whatever the model file's environment says.
enum class TGroundKind : std::uint8_t { Free, Perfect, Poor, Average, Good, Sea, FreshWater };

struct TNamedGround {
  TGroundKind kind;
  const char* code;        // the word of --ground and of the JSON
  const char* description; // Russian; NamedGroundDescription translates it
  double permittivity;     // relative, εr; 0 for free space and perfect ground
  double conductivity;     // S/m
};

// Every named ground, in the order the help and the refusal list them.
std::span<const TNamedGround> NamedGrounds();
const TNamedGround& NamedGround(TGroundKind kind);

// A ground with soil constants (Sommerfeld–Norton in the deck).
bool IsRealGround(TGroundKind kind);
std::string_view NamedGroundCode(TGroundKind kind);
// "average ground (εr = 13, σ = 0.005 S/m)" in the user's language.
std::string NamedGroundDescription(TGroundKind kind);

// Reads the word of --ground; nullopt with the user's message (naming every word) otherwise.
std::optional<TGroundKind> ParseGroundName(std::string_view text, std::string& error);

// The cards that end the geometry for this ground, each ended by "\n": free space "GE 0" alone;
// perfect ground "GE 1" and "GN 1"; a real ground "GE 1" and "GN 2 0 0 0 εr σ" (Sommerfeld–Norton,
// which nec2c computes itself and which holds for wires close to the soil).
std::string GroundCards(TGroundKind kind);

// The lowest and highest z of the model's wire ends, metres, as the model file holds them.
struct TZRange {
  double lowest = 0.0;
  double highest = 0.0;
};
std::optional<TZRange> WireZRange(const TMAAFile& model);

// The shift to add to every z of the model (as the file holds it, without the environment's height)
// so that its lowest point is `height` metres above the ground. False with the user's message for a
// negative or not finite height, a model without wires or with a coordinate that is not finite.
bool HeightShift(double lowest, double height, double& shift, std::string& error);
bool HeightShift(const TMAAFile& model, double height, double& shift, std::string& error);

} // namespace zentrel::analysis
