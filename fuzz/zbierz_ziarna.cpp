// Gathers a seed corpus from the tests: every string literal of the given C++ sources
// (adjacent literals joined, escapes resolved, raw strings taken as they stand) becomes
// one file of the output directory, named by a hash of its bytes.
//   zbierz_ziarna [-p HEX] <output directory> <source>...
// -p puts the given bytes before each seed, for targets that read a leading mode byte.

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// The cast matters: a negative char passed to isalnum is undefined behaviour.
bool Identyfikator(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Appends code point k in UTF-8, one to four bytes by its range. For U+0142 the second branch
// gives 0xC0 | 5 = 0xC5 and 0x80 | 2 = 0x82.
void DopiszUtf8(std::string &s, std::uint32_t k)
{
    if (k < 0x80) {
        s += char(k);
    } else if (k < 0x800) {
        s += char(0xC0 | (k >> 6));
        s += char(0x80 | (k & 0x3F));
    } else if (k < 0x10000) {
        s += char(0xE0 | (k >> 12));
        s += char(0x80 | ((k >> 6) & 0x3F));
        s += char(0x80 | (k & 0x3F));
    } else {
        s += char(0xF0 | (k >> 18));
        s += char(0x80 | ((k >> 12) & 0x3F));
        s += char(0x80 | ((k >> 6) & 0x3F));
        s += char(0x80 | (k & 0x3F));
    }
}

// The -1 for anything but a hex digit is what ends the digit loops in Zwykly.
int Hex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A single forward pass over the source, with i as the cursor that the private methods share and
// advance. They read z[i] at once, so Literaly calls them only while i is inside the text. An
// object serves one pass: a second call to Literaly would start at the end and find nothing.
class TCzytnik {
public:
    explicit TCzytnik(std::string zrodlo) : z(std::move(zrodlo)) {}

    // The literals of the source, adjacent ones joined.
    std::vector<std::string> Literaly()
    {
        std::vector<std::string> wynik;
        std::string biezacy;
        bool wLiterale = false; // a literal was read and only blanks followed since
        while (i < z.size()) {
            if (Przerwa()) {
                continue;
            }
            std::string tekst;
            if (Literal(tekst)) {
                biezacy += tekst;
                wLiterale = true;
                continue;
            }
            // Any other character closes the joined string, so the comma in f("a", "b") keeps two
            // separate literals.
            if (wLiterale) {
                wynik.push_back(biezacy);
                biezacy.clear();
                wLiterale = false;
            }
            // Character literals are passed over whole, otherwise the quote in '"' would open a
            // string.
            if (z[i] == '\'') {
                PominZnak();
                continue;
            }
            ++i;
        }
        // A source that ends in a literal has no later character to close it.
        if (wLiterale)
            wynik.push_back(biezacy);
        return wynik;
    }

private:
    // Blanks and comments, which may stand between joined literals.
    bool Przerwa()
    {
        if (std::isspace(static_cast<unsigned char>(z[i]))) {
            ++i;
            return true;
        }
        // The newline itself stays for the next call, which takes it as a blank.
        if (z.compare(i, 2, "//") == 0) {
            const auto k = z.find('\n', i);
            i = k == std::string::npos ? z.size() : k;
            return true;
        }
        if (z.compare(i, 2, "/*") == 0) {
            const auto k = z.find("*/", i + 2);
            i = k == std::string::npos ? z.size() : k + 2;
            return true;
        }
        return false;
    }

    // A string literal with its prefix and any user-defined suffix.
    bool Literal(std::string &tekst)
    {
        // Until the opening quote is found only p moves, so text that merely resembles a prefix
        // leaves the cursor in place.
        std::size_t p = i;
        if (p > 0 && Identyfikator(z[p - 1]))
            return false;
        // A prefix counts only with a quote or an R right after it. With LR"(x)" the L is passed
        // here and the R is left for the raw test below.
        for (const char *prefiks : {"u8", "u", "U", "L"})
            if (z.compare(p, std::char_traits<char>::length(prefiks), prefiks) == 0
                && p + std::char_traits<char>::length(prefiks) < z.size()
                && (z[p + std::char_traits<char>::length(prefiks)] == '"'
                    || z[p + std::char_traits<char>::length(prefiks)] == 'R')) {
                p += std::char_traits<char>::length(prefiks);
                break;
            }
        const bool surowy = p + 1 < z.size() && z[p] == 'R' && z[p + 1] == '"';
        if (surowy)
            ++p;
        if (p >= z.size() || z[p] != '"')
            return false;
        i = p + 1;
        if (surowy) {
            const auto nawias = z.find('(', i);
            if (nawias == std::string::npos)
                return false;
            // The closing mark carries the delimiter: for R"x(a"b)x" it is )x", so the inner quote
            // does not end the text.
            const std::string koniec = ")" + z.substr(i, nawias - i) + "\"";
            const auto k = z.find(koniec, nawias + 1);
            // Without a closing mark the rest of the source is taken, and the min below keeps the
            // cursor from running past the end.
            const std::size_t stop = k == std::string::npos ? z.size() : k;
            tekst = z.substr(nawias + 1, stop - nawias - 1);
            i = std::min(z.size(), stop + koniec.size());
        } else {
            Zwykly(tekst);
        }
        // A suffix left unread would look like ordinary code to Literaly and break the join with
        // the next literal.
        while (i < z.size() && Identyfikator(z[i]))
            ++i;
        return true;
    }

    // Starts just after the opening quote and ends just after the closing one. An unclosed literal
    // stops at the newline, which is left unread. Escapes are resolved before literals are joined,
    // so "\x1" "2" gives the byte 1 and the character 2, not the byte 0x12.
    void Zwykly(std::string &tekst)
    {
        while (i < z.size() && z[i] != '"' && z[i] != '\n') {
            // A backslash that is the last character of the source has nothing to escape and is
            // kept as it is.
            if (z[i] != '\\' || i + 1 >= z.size()) {
                tekst += z[i++];
                continue;
            }
            const char e = z[i + 1];
            i += 2;
            switch (e) {
            case 'n':
                tekst += '\n';
                break;
            case 'r':
                tekst += '\r';
                break;
            case 't':
                tekst += '\t';
                break;
            case 'a':
                tekst += '\a';
                break;
            case 'b':
                tekst += '\b';
                break;
            case 'f':
                tekst += '\f';
                break;
            case 'v':
                tekst += '\v';
                break;
            case 'x': {
                // Takes hex digits for as long as they follow, with no fixed count: \x41 gives 4 *
                // 16 + 1 = 65.
                int v = 0;
                while (i < z.size() && Hex(z[i]) >= 0)
                    v = v * 16 + Hex(z[i++]);
                tekst += char(v);
                break;
            }
            case 'u':
            case 'U': {
                std::uint32_t v = 0;
                for (int n = e == 'u' ? 4 : 8; n > 0 && i < z.size() && Hex(z[i]) >= 0; --n)
                    v = v * 16 + std::uint32_t(Hex(z[i++]));
                DopiszUtf8(tekst, v);
                break;
            }
            default:
                // At most three octal digits, the first already in e: \1012 gives 65 and then the
                // character 2.
                if (e >= '0' && e <= '7') {
                    int v = e - '0';
                    for (int n = 0; n < 2 && i < z.size() && z[i] >= '0' && z[i] <= '7'; ++n)
                        v = v * 8 + (z[i++] - '0');
                    tekst += char(v);
                } else {
                    tekst += e; // \\ \" \' \?
                }
            }
        }
        if (i < z.size() && z[i] == '"')
            ++i;
    }

    // An escape is stepped over as a pair, so the middle quote of '\'' does not end the literal.
    // The newline limits an unclosed quote to its line. The cursor may finish beyond the end of
    // the source, which the loop in Literaly accepts as the end.
    void PominZnak()
    {
        ++i;
        while (i < z.size() && z[i] != '\'' && z[i] != '\n')
            i += z[i] == '\\' ? 2 : 1;
        ++i;
    }

    std::string z;
    std::size_t i = 0;
};

} // namespace

int main(int argc, char **argv)
{
    int a = 1;
    std::string prefiks;
    // The option is recognised only as the first argument.
    if (a + 1 < argc && std::string(argv[a]) == "-p") {
        const std::string hex = argv[a + 1];
        // Digits are taken in pairs and an odd last one is dropped: 0A1 gives the single byte
        // 0x0A.
        for (std::size_t k = 0; k + 1 < hex.size(); k += 2)
            prefiks += char(Hex(hex[k]) * 16 + Hex(hex[k + 1]));
        a += 2;
    }
    // The directory and at least one source must remain.
    if (a + 1 >= argc) {
        std::fprintf(stderr, "zbierz_ziarna [-p HEX] <katalog> <plik.cpp>...\n");
        return 2;
    }
    const std::filesystem::path katalog = argv[a++];
    std::filesystem::create_directories(katalog);
    // Shared by all sources, so a literal found in several of them is written once.
    std::set<std::string> widziane;
    for (; a < argc; ++a) {
        std::ifstream plik(argv[a], std::ios::binary);
        // Stops at the first source that cannot be opened; seeds already written stay in the
        // directory.
        if (!plik) {
            std::fprintf(stderr, "zbierz_ziarna: nie mogę czytać %s\n", argv[a]);
            return 1;
        }
        TCzytnik czytnik{std::string(std::istreambuf_iterator<char>(plik), {})};
        for (const std::string &l : czytnik.Literaly()) {
            if (l.empty() || !widziane.insert(l).second)
                continue;
            // The hash covers the literal without the prefix, so a seed has the same name whatever
            // -p says. Runs with different prefixes need separate directories, or the later one
            // overwrites the earlier one's files.
            std::uint64_t h = 14695981039346656037ull; // FNV-1a
            for (const char c : l)
                h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            // Sixteen hex digits and the terminating zero.
            char nazwa[17];
            std::snprintf(nazwa, sizeof nazwa, "%016llx", static_cast<unsigned long long>(h));
            std::ofstream(katalog / nazwa, std::ios::binary) << prefiks << l;
        }
    }
    return 0;
}
