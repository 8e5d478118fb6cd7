#include "model/MaaFile.h"

#include "model/NumberFormat.h"

namespace zentrel {

namespace {

constexpr std::string_view kSeparator = ",\t";

void AppendReal(std::string& out, double v) {
  AppendModelNumber(out, v);
}

} // namespace

std::string TModelElement::GetText() const {
  std::string text;
  AppendText(text);
  return text;
}

TWire::TWire(int wireIndex, int segments, double x1, double y1, double z1, double x2, double y2, double z2,
             double radius)
    : TModelElement(wireIndex), x1_(x1), y1_(y1), z1_(z1), x2_(x2), y2_(y2), z2_(z2), radius_(radius),
      segments_(segments < -3 ? 0 : segments) {}

void TWire::AppendText(std::string& out) const {
  for (double v : {x1_, y1_, z1_, x2_, y2_, z2_, radius_}) {
    AppendReal(out, v);
    out += kSeparator;
  }
  AppendInteger(out, segments_);
}

void TPointElement::AppendPosition(std::string& out) const {
  out += 'w';
  AppendInteger(out, static_cast<std::int64_t>(WireIndex()) + 1);
  static constexpr char kPlaceLetters[] = {'b', 'e', 'c'};
  out += place_ < 3 ? kPlaceLetters[place_] : '?';
  if (offset_ != 0) {
    AppendInteger(out, offset_);
  }
}

void TSource::AppendText(std::string& out) const {
  AppendPosition(out);
  out += kSeparator;
  AppendReal(out, phase_);
  out += kSeparator;
  AppendReal(out, amplitude_);
}

void TImpedance::AppendText(std::string& out) const {
  AppendPosition(out);
  out += kSeparator;
  AppendInteger(out, LoadType());
  out += kSeparator;
  AppendReal(out, r_);
  out += kSeparator;
  AppendReal(out, x_);
}

void TLCTank::AppendText(std::string& out) const {
  AppendPosition(out);
  out += kSeparator;
  AppendInteger(out, LoadType());
  out += kSeparator;
  AppendReal(out, l_);
  out += kSeparator;
  AppendReal(out, c_);
  out += kSeparator;
  AppendReal(out, thirdValue_);
}

void TModelParam::AssignTo(TModelParam& destination) const {
  destination.G = G;
  destination.h_ = h_;
  destination.M = M;
  destination.r_ = r_;
  destination.X = X;
  destination.SetAz(az_);
  destination.SetEl(el_);
}

void TMAAFile::SetEqualizeSources(bool on) {
  const std::uint8_t value = on ? 1 : 0;
  if (value != equalizeSources_) {
    equalizeSources_ = value;
    ApplyEqualization();
  }
}

void TMAAFile::ApplyEqualization() {
  if (equalizeSources_ == 0) {
    return;
  }
  const std::size_t n = sources_.size();
  for (auto it = sources_.rbegin(); it != sources_.rend(); ++it) {
    it->SetPhase(0.0);
    it->SetAmplitude(1.0 / static_cast<double>(n));
  }
}

int TMAAFile::AddWire(int segments, double x1, double y1, double z1, double x2, double y2, double z2,
                      double radius) {
  const int index = static_cast<int>(wires_.size());
  wires_.emplace_back(index, segments, x1, y1, z1, x2, y2, z2, radius);
  return index;
}

int TMAAFile::AddSource(int wireIndex, std::uint8_t place, double amplitude, double phase, int offset) {
  if (!IsValidWireIndex(wireIndex)) {
    return -1;
  }
  sources_.emplace_back(wireIndex, place, amplitude, phase, offset);
  ApplyEqualization();
  return static_cast<int>(sources_.size()) - 1;
}

int TMAAFile::AddImpedanceLoad(int wireIndex, std::uint8_t place, double r, double x, int offset) {
  if (!IsValidWireIndex(wireIndex)) {
    return -1;
  }
  loads_.push_back(std::make_unique<TImpedance>(wireIndex, place, r, x, offset));
  return static_cast<int>(loads_.size()) - 1;
}

int TMAAFile::AddLCTankLoad(int wireIndex, std::uint8_t place, double l, double c, double thirdValue,
                            int offset) {
  if (!IsValidWireIndex(wireIndex)) {
    return -1;
  }
  loads_.push_back(std::make_unique<TLCTank>(wireIndex, place, l, c, thirdValue, offset));
  return static_cast<int>(loads_.size()) - 1;
}

namespace {

// Collects whole lines into a list.
class ListSink {
public:
  explicit ListSink(std::vector<std::string>& lines) : lines_(lines) {}
  std::string& Line() { return current_; }
  void EndLine() {
    lines_.push_back(std::move(current_));
    current_.clear();
  }

private:
  std::vector<std::string>& lines_;
  std::string current_;
};

// Writes lines straight into one buffer.
class BufferSink {
public:
  BufferSink(std::string& out, std::string_view lineEnd) : out_(out), lineEnd_(lineEnd) {}
  std::string& Line() { return out_; }
  void EndLine() { out_ += lineEnd_; }

private:
  std::string& out_;
  std::string_view lineEnd_;
};

template <class Sink> void WriteModelText(const TMAAFile& model, Sink& sink) {
  auto fixedLine = [&](std::string_view text) {
    sink.Line() += text;
    sink.EndLine();
  };
  auto countLine = [&](std::size_t count, int flag) {
    AppendInteger(sink.Line(), static_cast<std::int64_t>(count));
    sink.Line() += kSeparator;
    AppendInteger(sink.Line(), flag);
    sink.EndLine();
  };

  fixedLine(model.ModelName);
  fixedLine("*");
  AppendReal(sink.Line(), model.Frequency);
  sink.EndLine();

  fixedLine("***Wires***");
  AppendInteger(sink.Line(), static_cast<std::int64_t>(model.Wires().size()));
  sink.EndLine();
  for (const TWire& wire : model.Wires()) {
    wire.AppendText(sink.Line());
    sink.EndLine();
  }

  fixedLine("*** Source ***");
  countLine(model.Sources().size(), model.EqualizeSources() ? 1 : 0);
  for (const TSource& source : model.Sources()) {
    source.AppendText(sink.Line());
    sink.EndLine();
  }

  fixedLine("*** Load ***");
  countLine(model.Loads().size(), model.LoadFlag());
  for (const auto& load : model.Loads()) {
    load->AppendText(sink.Line());
    sink.EndLine();
  }

  fixedLine("*** Segmentation ***");
  {
    const TSegmentationParam& s = model.Segmentation;
    std::string& line = sink.Line();
    AppendInteger(line, s.Param1);
    line += kSeparator;
    AppendInteger(line, s.Param2);
    line += kSeparator;
    AppendReal(line, s.Param3);
    line += kSeparator;
    AppendInteger(line, s.Param4);
    sink.EndLine();
  }

  fixedLine("*** G/H/M/R/AzEl/X ***");
  {
    const TModelParam& e = model.Environment;
    std::string& line = sink.Line();
    AppendInteger(line, e.G);
    line += kSeparator;
    AppendReal(line, e.H());
    line += kSeparator;
    AppendInteger(line, e.M);
    for (double v : {e.R(), e.Az(), e.El(), e.X}) {
      line += kSeparator;
      AppendReal(line, v);
    }
    sink.EndLine();
  }

  if (!model.TaperSets().empty()) {
    fixedLine("$$$ Taper wire set $$$");
    AppendInteger(sink.Line(), static_cast<std::int64_t>(model.TaperSets().size()));
    sink.EndLine();
    for (const auto& taper : model.TaperSets()) {
      taper->AppendText(sink.Line());
      sink.EndLine();
    }
  }
  if (!model.Comment().empty()) {
    fixedLine("### Comment ###");
    for (const std::string& line : model.Comment()) {
      fixedLine(line);
    }
  }
}

} // namespace

bool TMAAFile::SaveToStrings(std::vector<std::string>& target) const {
  target.clear();
  ListSink sink(target);
  WriteModelText(*this, sink);
  return true;
}

void TMAAFile::AppendText(std::string& out, std::string_view lineEnd) const {
  BufferSink sink(out, lineEnd);
  WriteModelText(*this, sink);
}

} // namespace zentrel
