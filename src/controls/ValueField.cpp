#include "controls/ValueField.h"

namespace zentrel::controls {

template <class T> void TValueField<T>::SetValue(T v) {
  CheckFormat(v);
  ShowValue(GetCorrectedValue(v));
}

template <class T> void TValueField<T>::SetMin(T v) {
  CheckFormat(v);
  if (v != min_ && v <= max_) {
    min_ = v;
    CorrectIfRequired();
  }
}

template <class T> void TValueField<T>::SetMax(T v) {
  if (v != max_ && v >= min_) {
    max_ = v;
    CorrectIfRequired();
  }
}

template <class T> void TValueField<T>::SetLimitedValue(T value, T min, T max) {
  CheckFormat(value);
  CheckFormat(min);
  CheckFormat(max);
  if (min <= value && value <= max) {
    min_ = min;
    max_ = max;
    ShowValue(value);
  }
}

template <class T> void TValueField<T>::CheckFormat(T& v) {
  if (v < 0 && !Signed()) {
    if (AutoFormat()) {
      SetSigned(true);
    } else {
      v = 0;
    }
  }
}

template <class T> void TValueField<T>::ShowValue(T v) {
  ShowText(ValueText(v));
  if (v != value_) {
    value_ = v;
    ValueChanged();
  }
}

template <class T> void TValueField<T>::IncreaseValue(TIncrementStep step, int count) {
  ShowValue(GetCorrectedValue(Stepped(value_, step == isIncrement ? increment_ : pageSize_, count)));
}

template <class T> void TValueField<T>::ReadValue() {
  ShowValue(GetCorrectedValue(TextValue()));
}

template class TValueField<double>;
template class TValueField<std::int32_t>;
template class TValueField<std::int64_t>;

} // namespace zentrel::controls
