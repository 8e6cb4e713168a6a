// textc: the catalogue compiler. Reads the translations in Qt Linguist's
// format (translations/pekgame_<code>.ts) and writes one C++ source with the
// finished translations of every file, for the core's catalogues
// (lang/catalogue.h, library pektexts). Both programs and the web page take
// their texts from there, so one file per language feeds them all.
//
//   textc -o catalogues.cpp pekgame_en.ts [pekgame_xx.ts ...]
//
// Unfinished, vanished and obsolete entries are left out (the text then shows
// as written). An entry with a count keeps its first two forms.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Message {
    std::string Context, Source;
    std::vector<std::string> Forms;
};

struct Translation {
    std::string Language;
    std::vector<Message> Messages;
};

[[noreturn]] void Fail(const std::string& message) {
    std::cerr << "textc: " << message << "\n";
    std::exit(1);
}

// XML character references and the five named entities.
std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const std::size_t end = text.find(';', i);
        if (end == std::string::npos) Fail("an entity without its ';' in " + text);
        const std::string name = text.substr(i + 1, end - i - 1);
        if (name == "amp") out += '&';
        else if (name == "lt") out += '<';
        else if (name == "gt") out += '>';
        else if (name == "apos") out += '\'';
        else if (name == "quot") out += '"';
        else if (!name.empty() && name[0] == '#') {
            const unsigned long code = name.size() > 1 && name[1] == 'x' ? std::stoul(name.substr(2), nullptr, 16)
                                                                         : std::stoul(name.substr(1));
            // UTF-8 of the code point.
            if (code < 0x80) {
                out += static_cast<char>(code);
            } else if (code < 0x800) {
                out += static_cast<char>(0xC0 | (code >> 6));
                out += static_cast<char>(0x80 | (code & 0x3F));
            } else if (code < 0x10000) {
                out += static_cast<char>(0xE0 | (code >> 12));
                out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (code & 0x3F));
            } else {
                out += static_cast<char>(0xF0 | (code >> 18));
                out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
                out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (code & 0x3F));
            }
        } else {
            Fail("unknown entity &" + name + ";");
        }
        i = end;
    }
    return out;
}

// The first element <tag ...>...</tag> that starts at `from` or later and
// before `limit`: its attributes and inner text, and `at` just past its end.
// False when there is none.
bool Element(const std::string& xml, const std::string& tag, std::size_t from, std::size_t limit, std::string& attributes,
             std::string& inner, std::size_t& at) {
    const std::string open = "<" + tag;
    std::size_t start = xml.find(open, from);
    while (start != std::string::npos && start < limit) {
        const char next = xml[start + open.size()];
        if (next == '>' || next == ' ' || next == '/') break;
        start = xml.find(open, start + 1);
    }
    if (start == std::string::npos || start >= limit) return false;
    const std::size_t close = xml.find('>', start);
    if (close == std::string::npos) Fail("an unclosed <" + tag);
    attributes = xml.substr(start + open.size(), close - start - open.size());
    if (!attributes.empty() && attributes.back() == '/') {  // <tag/>
        inner.clear();
        at = close + 1;
        return true;
    }
    const std::string end = "</" + tag + ">";
    const std::size_t stop = xml.find(end, close);
    if (stop == std::string::npos) Fail("<" + tag + "> without its end");
    inner = xml.substr(close + 1, stop - close - 1);
    at = stop + end.size();
    return true;
}

std::string Attribute(const std::string& attributes, const std::string& name) {
    const std::string key = name + "=\"";
    const std::size_t at = attributes.find(key);
    if (at == std::string::npos) return {};
    const std::size_t end = attributes.find('"', at + key.size());
    return attributes.substr(at + key.size(), end - at - key.size());
}

Translation ReadTs(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot read " + path);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string xml = buffer.str();

    Translation t;
    std::string attributes, inner;
    std::size_t at = 0;
    if (!Element(xml, "TS", 0, xml.size(), attributes, inner, at)) Fail(path + " holds no <TS>");
    t.Language = Attribute(attributes, "language");
    if (t.Language.empty()) Fail(path + " names no language");
    std::size_t from = 0;
    std::string contextInner;
    while (Element(inner, "context", from, inner.size(), attributes, contextInner, from)) {
        std::string name;
        std::size_t pos = 0;
        if (!Element(contextInner, "name", 0, contextInner.size(), attributes, name, pos)) Fail("a context without a name");
        name = Unescape(name);
        std::string message;
        while (Element(contextInner, "message", pos, contextInner.size(), attributes, message, pos)) {
            std::string a, source, translation;
            std::size_t p = 0;
            if (!Element(message, "source", 0, message.size(), a, source, p)) Fail("a message without a source");
            if (!Element(message, "translation", 0, message.size(), a, translation, p)) continue;
            if (!Attribute(a, "type").empty()) continue;  // unfinished, vanished, obsolete
            Message m{name, Unescape(source), {}};
            std::string form;
            std::size_t q = 0;
            while (Element(translation, "numerusform", q, translation.size(), a, form, q)) m.Forms.push_back(Unescape(form));
            if (m.Forms.empty()) m.Forms.push_back(Unescape(translation));
            if (m.Forms.size() > 2) m.Forms.resize(2);
            t.Messages.push_back(std::move(m));
        }
    }
    return t;
}

std::string Literal(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

std::string Source(const std::vector<Translation>& translations) {
    std::ostringstream out;
    out << "// Generated by textc from translations/*.ts: do not edit.\n"
           "#include \"lang/catalogue.h\"\n\nnamespace pek {\n\nnamespace {\n\n";
    for (std::size_t i = 0; i < translations.size(); ++i) {
        out << "constexpr CatalogueMessage Messages" << i << "[] = {\n";
        for (const Message& m : translations[i].Messages) {
            out << "    {" << Literal(m.Context) << ", " << Literal(m.Source) << ", {" << Literal(m.Forms[0]) << ", "
                << (m.Forms.size() > 1 ? Literal(m.Forms[1]) : std::string("nullptr")) << "}},\n";
        }
        out << "};\n\n";
    }
    out << "constexpr Catalogue Catalogues[] = {\n";
    for (std::size_t i = 0; i < translations.size(); ++i)
        out << "    {" << Literal(translations[i].Language) << ", Messages" << i << "},\n";
    out << "};\n\n}  // namespace\n\nstd::span<const Catalogue> BuiltInCatalogues() { return Catalogues; }\n\n"
           "}  // namespace pek\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::string output;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-o" && i + 1 < argc) output = argv[++i];
        else inputs.push_back(arg);
    }
    if (output.empty() || inputs.empty()) Fail("usage: textc -o OUTPUT.cpp FILE.ts ...");
    std::vector<Translation> translations;
    for (const std::string& input : inputs) translations.push_back(ReadTs(input));
    std::sort(translations.begin(), translations.end(),
              [](const Translation& a, const Translation& b) { return a.Language < b.Language; });
    const std::string text = Source(translations);
    // Written only when it changed, so that nothing compiles again for nothing.
    std::ifstream old(output, std::ios::binary);
    std::ostringstream before;
    if (old) before << old.rdbuf();
    if (old && before.str() == text) return 0;
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) Fail("cannot write " + output);
    return 0;
}
