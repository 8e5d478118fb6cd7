#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel {

// Where on a wire a source or load sits; written "b", "e" and "c" in that order of values.
enum TPlace : std::uint8_t { plBegin = 0, plEnd = 1, plCentre = 2 };

// Anything that occupies one line of the wire, source or load table.
class TModelElement {
public:
  explicit TModelElement(int wireIndex) : wireIndex_(wireIndex < 0 ? 0 : wireIndex) {}
  virtual ~TModelElement() = default;

  int WireIndex() const { return wireIndex_; }

  // The element's line of model text, without a line break.
  std::string GetText() const;
  // Appends the same line to out; the writer of big models uses this to avoid a string per line.
  virtual void AppendText(std::string& out) const = 0;

protected:
  TModelElement(const TModelElement&) = default;
  TModelElement& operator=(const TModelElement&) = default;

private:
  int wireIndex_;
};

class TWire final : public TModelElement {
public:
  TWire(int wireIndex, int segments, double x1, double y1, double z1, double x2, double y2, double z2,
        double radius);
  TWire(const TWire&) = default;
  TWire& operator=(const TWire&) = default;

  double X1() const { return x1_; }
  double Y1() const { return y1_; }
  double Z1() const { return z1_; }
  double X2() const { return x2_; }
  double Y2() const { return y2_; }
  double Z2() const { return z2_; }
  double Radius() const { return radius_; }
  int Segments() const { return segments_; }

  void AppendText(std::string& out) const override;

private:
  double x1_, y1_, z1_, x2_, y2_, z2_, radius_;
  int segments_;
};

// An element placed at a point of a wire.
class TPointElement : public TModelElement {
public:
  std::uint8_t Place() const { return place_; }
  int Offset() const { return offset_; }

  // Room enough for any position.
  static constexpr std::size_t kPositionSize = 32;
  // Writes the position item, "w" + wire number + place letter + offset when not 0, into out
  // (kPositionSize bytes at least) and returns its end.
  char* WritePosition(char* out) const;

protected:
  TPointElement(int wireIndex, std::uint8_t place, int offset)
      : TModelElement(wireIndex), place_(place), offset_(offset) {}
  TPointElement(const TPointElement&) = default;
  TPointElement& operator=(const TPointElement&) = default;

private:
  std::uint8_t place_;
  int offset_;
};

class TSource final : public TPointElement {
public:
  TSource(int wireIndex, std::uint8_t place, double amplitude, double phase, int offset)
      : TPointElement(wireIndex, place, offset), amplitude_(amplitude), phase_(phase) {}
  TSource(const TSource&) = default;
  TSource& operator=(const TSource&) = default;

  double Amplitude() const { return amplitude_; }
  double Phase() const { return phase_; }
  void SetAmplitude(double v) { amplitude_ = v; }
  void SetPhase(double v) { phase_ = v; }

  void AppendText(std::string& out) const override;

private:
  double amplitude_;
  double phase_;
};

class TLoad : public TPointElement {
public:
  // 0 for an L/C tank, 1 for R + jX.
  int LoadType() const { return loadType_; }

protected:
  TLoad(int wireIndex, std::uint8_t place, int offset, int loadType)
      : TPointElement(wireIndex, place, offset), loadType_(loadType) {}

private:
  int loadType_;
};

class TImpedance final : public TLoad {
public:
  TImpedance(int wireIndex, std::uint8_t place, double r, double x, int offset)
      : TLoad(wireIndex, place, offset, 1), r_(r), x_(x) {}

  double R() const { return r_; }
  double X() const { return x_; }

  void AppendText(std::string& out) const override;

private:
  double r_;
  double x_;
};

class TLCTank final : public TLoad {
public:
  TLCTank(int wireIndex, std::uint8_t place, double l, double c, double thirdValue, int offset,
          bool capacitor = false)
      : TLoad(wireIndex, place, offset, 0), l_(l), c_(c), thirdValue_(thirdValue), capacitor_(capacitor) {}

  double L() const { return l_; }
  double C() const { return c_; }
  double ThirdValue() const { return thirdValue_; }
  // A load made as a capacitor alone: its C holds even at 0 pF (an open circuit), where the model
  // text, like MMANA, reads a zero as no capacitor. Not part of the text.
  bool IsCapacitor() const { return capacitor_; }

  void AppendText(std::string& out) const override;

private:
  double l_;
  double c_;
  double thirdValue_;
  bool capacitor_;
};

// MMANA's automatic segmentation settings; the program only stores and writes them.
struct TSegmentationParam {
  int Param1 = 800;
  int Param2 = 80;
  double Param3 = 2.0;
  int Param4 = 1;

  void AssignTo(TSegmentationParam& destination) const { destination = *this; }
};

// The environment line "*** G/H/M/R/AzEl/X ***". The guarded setters drop a value that breaks
// their rule (or is not a number) and keep the previous one.
class TModelParam {
public:
  std::int8_t G = 0;
  int M = 0;
  double X = 0.0;

  double H() const { return h_; }
  double R() const { return r_; }
  double Az() const { return az_; }
  double El() const { return el_; }

  void SetH(double v) {
    if (v >= 0) {
      h_ = v;
    }
  }
  void SetR(double v) {
    if (v > 0) {
      r_ = v;
    }
  }
  void SetAz(double v) {
    if (v >= 0 && v < 360) {
      az_ = v;
    }
  }
  void SetEl(double v) {
    if (v >= 0 && v < 180) {
      el_ = v;
    }
  }

  // Copies G, H, M, R, X directly and passes Az and El through the destination's setters.
  void AssignTo(TModelParam& destination) const;

private:
  double h_ = 20.0;
  double r_ = 50.0;
  double az_ = 120.0;
  double el_ = 0.0;
};

// The antenna model of one generate command.
class TMAAFile {
public:
  TMAAFile() = default;
  TMAAFile(const TMAAFile&) = delete;
  TMAAFile& operator=(const TMAAFile&) = delete;

  std::string ModelName;
  double Frequency = 14.5;

  const std::vector<TWire>& Wires() const { return wires_; }
  const std::vector<TSource>& Sources() const { return sources_; }
  const std::vector<std::unique_ptr<TLoad>>& Loads() const { return loads_; }
  const std::vector<std::unique_ptr<TModelElement>>& TaperSets() const { return taperSets_; }
  std::vector<std::string>& Comment() { return comment_; }
  const std::vector<std::string>& Comment() const { return comment_; }

  std::uint8_t LoadFlag() const { return loadFlag_; }
  bool EqualizeSources() const { return equalizeSources_ != 0; }
  // Storing a new value runs the equalisation; the value already held does nothing.
  void SetEqualizeSources(bool on);

  TSegmentationParam Segmentation;
  TModelParam Environment;

  // Lets a generator that knows its wire or source count reserve room up front.
  void ReserveWires(std::size_t count) { wires_.reserve(count); }
  void ReserveSources(std::size_t count) { sources_.reserve(count); }

  // Appends a wire and returns its index (0 for the first).
  int AddWire(int segments, double x1, double y1, double z1, double x2, double y2, double z2, double radius);
  // These return the new element's index, or -1 (adding nothing) for a wire index out of range.
  int AddSource(int wireIndex, std::uint8_t place, double amplitude, double phase, int offset);
  int AddImpedanceLoad(int wireIndex, std::uint8_t place, double r, double x, int offset);
  int AddLCTankLoad(int wireIndex, std::uint8_t place, double l, double c, double thirdValue, int offset);
  // An L/C load of capacitance c (pF) alone; see TLCTank::IsCapacitor.
  int AddCapacitorLoad(int wireIndex, std::uint8_t place, double c, int offset);

  bool IsValidWireIndex(int i) const { return i >= 0 && static_cast<std::size_t>(i) < wires_.size(); }

  // Replaces target with the model text, one entry per line. Returns true.
  bool SaveToStrings(std::vector<std::string>& target) const;
  // Appends the model text with every line ended by lineEnd; the fast path for writing files.
  void AppendText(std::string& out, std::string_view lineEnd = "\r\n") const;
  // The number of lines of the model text.
  std::size_t TextLineCount() const;
  // Appends the lines [first, last) of the model text (0 is the name line), each ended by lineEnd,
  // so a big text can be rendered piece by piece.
  void AppendTextLines(std::string& out, std::size_t first, std::size_t last,
                       std::string_view lineEnd = "\r\n") const;

private:
  void ApplyEqualization();

  std::vector<TWire> wires_;
  std::vector<TSource> sources_;
  std::vector<std::unique_ptr<TLoad>> loads_;
  std::vector<std::unique_ptr<TModelElement>> taperSets_;
  std::vector<std::string> comment_;
  std::uint8_t equalizeSources_ = 1;
  std::uint8_t loadFlag_ = 1;
};

} // namespace zentrel
