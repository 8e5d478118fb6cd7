#include "text/Translate.h"

#include <atomic>

namespace zentrel::text {

namespace {

std::atomic<Translator> gTranslator{nullptr};
std::atomic<Language> gLanguage{Language::Russian};

} // namespace

std::string Tr(const char* context, const char* source) {
  const Translator translator = gTranslator.load(std::memory_order_acquire);
  return translator != nullptr ? translator(context, source) : std::string(source);
}

std::string Tr(const char* context, std::string_view source) {
  return Tr(context, std::string(source).c_str());
}

void SetTranslator(Translator translator, Language language) {
  gLanguage.store(language, std::memory_order_release);
  gTranslator.store(translator, std::memory_order_release);
}

Language CurrentLanguage() {
  return gLanguage.load(std::memory_order_acquire);
}

std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char ch = pattern[i];
    if (ch == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (index < args.size()) {
        out += *(args.begin() + index);
        ++i;
        continue;
      }
    }
    out += ch;
  }
  return out;
}

} // namespace zentrel::text
