// Choosing the language and looking texts up in the compiled catalogues.
#include "lang/language.h"

#include <algorithm>
#include <cctype>

#include "lang/catalogue.h"

namespace pek {

LanguageState Language;

namespace {

const Catalogue* CatalogueOf(std::string_view language) {
    for (const Catalogue& catalogue : BuiltInCatalogues())
        if (language == catalogue.Language) return &catalogue;
    return nullptr;
}

const CatalogueMessage* Lookup(std::string_view context, std::string_view source) {
    const Catalogue* catalogue = CatalogueOf(Language.Current);
    if (!catalogue) return nullptr;
    for (const CatalogueMessage& message : catalogue->Messages)
        if (context == message.Context && source == message.Source) return &message;
    return nullptr;
}

// Which of a text's two forms a count takes: the first for one, the second for
// any other count (English and the languages that count the same way). A
// negative count takes the form of its magnitude.
int FormFor(i32 count) { return count == 1 || count == -1 ? 0 : 1; }

bool Available(std::string_view language) {
    return language == SourceLanguage || CatalogueOf(language) != nullptr;
}

}  // namespace

std::vector<std::string> AvailableLanguages() {
    std::vector<std::string> languages{std::string(SourceLanguage)};
    for (const Catalogue& catalogue : BuiltInCatalogues())
        if (std::find(languages.begin(), languages.end(), catalogue.Language) == languages.end())
            languages.emplace_back(catalogue.Language);
    return languages;
}

std::string LanguageOf(std::string_view name) {
    // "ja_JP.UTF-8@variant", "ja-Jpan-JP": the language is the part before
    // the first separator.
    std::string language;
    for (const char c : name) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (language == "c" || language == "posix") return {};
    return language;
}

std::string ChooseLanguage(std::span<const std::string> preferred) {
    // No languages at all (a test, a tool): the program's own.
    if (preferred.empty()) return std::string(SourceLanguage);
    for (const std::string& name : preferred) {
        const std::string language = LanguageOf(name);
        if (!language.empty() && Available(language)) return language;
    }
    return std::string(FallbackLanguage);
}

std::string StartLanguage(std::string_view choice, std::span<const std::string> system) {
    std::vector<std::string> preferred;
    if (!choice.empty()) preferred.emplace_back(choice);
    preferred.insert(preferred.end(), system.begin(), system.end());
    return ChooseLanguage(preferred);
}

std::string ChooseTextLanguage(std::string_view choice, std::span<const std::string> system) {
    Language.Choice = std::string(choice);
    Language.System.assign(system.begin(), system.end());
    Language.Current = StartLanguage(choice, system);
    return Language.Current;
}

std::string Translate(std::string_view context, std::string_view source) {
    const CatalogueMessage* message = Lookup(context, source);
    return std::string(message ? message->Forms[0] : source);
}

std::string TranslateCount(std::string_view context, std::string_view source, i32 count) {
    const CatalogueMessage* message = Lookup(context, source);
    if (!message) return std::string(source);
    const char* form = message->Forms[1] && FormFor(count) == 1 ? message->Forms[1] : message->Forms[0];
    return form;
}

std::string FillIn(std::string text, int index, std::string_view value) {
    const std::string marker = "%" + std::to_string(index);
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, from)) {
        // "%10" is not "%1" followed by a 0.
        const std::size_t after = at + marker.size();
        if (after < text.size() && std::isdigit(static_cast<unsigned char>(text[after]))) {
            out.append(text, from, after - from);
            from = after;
            continue;
        }
        out.append(text, from, at - from);
        out.append(value);
        from = after;
    }
    out.append(text, from);
    return out;
}

}  // namespace pek
